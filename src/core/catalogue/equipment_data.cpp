/*
 * Adds and scales sets of bonuses field by field, and keeps one global sum for the items that are
 * placed. CaculateData rebuilds that sum from every kind of equipment; current only reads it, so a
 * change of items shows after the next rebuild.
 */
#include "core/catalogue/equipment_data.h"

#include "core/catalogue/equipment_database.h"
#include "core/catalogue/resources_data.h"
#include "engine/scene/global.h"

namespace tf {
namespace {

using Bonuses = boost::describe::describe_members<EquipmentData, boost::describe::mod_public>;

}  // namespace

EquipmentData& EquipmentData::operator+=(const EquipmentData& other) {
  // The fields come from the DESCRIBE_FIELDS list, so a new bonus that is left out there would be
  // neither added nor scaled.
  boost::mp11::mp_for_each<Bonuses>([&](auto bonus) { this->*bonus.pointer += other.*bonus.pointer; });
  return *this;
}

EquipmentData& EquipmentData::operator*=(float factor) {
  boost::mp11::mp_for_each<Bonuses>([&](auto bonus) { this->*bonus.pointer *= factor; });
  return *this;
}

const EquipmentData& EquipmentValues::current() { return Global<EquipmentValues>().sum; }

void EquipmentValues::CaculateData() {
  // Clearing the sum first keeps a second call from counting the items twice.
  EquipmentData& sum = Global<EquipmentValues>().sum = {};
  for (const EquipmentDatabase* kind : ResourcesData::GetEquipmentDatabases()) {
    for (const std::string& id : kind->GetEquipments()) {
      const EquipmentProperty property = kind->GetEquipmentProperty(id);
      if (property.isPlaced()) sum += kind->GetData(property);
    }
  }
}

}  // namespace tf
