#pragma once

#include <boost/describe.hpp>

/// Ends a component or record class: names its base, then the fields that content may set and the operations that
/// content may bind to. The class's .cpp file registers it (engine/content/register.h).
#define DESCRIBE(Class, Base, ...) BOOST_DESCRIBE_CLASS(Class, (Base), (__VA_ARGS__), (), ())

/// The same for a plain struct without a base, which needs no registering.
#define DESCRIBE_FIELDS(Class, ...) BOOST_DESCRIBE_CLASS(Class, (), (__VA_ARGS__), (), ())
