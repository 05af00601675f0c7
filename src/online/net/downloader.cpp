/*
 * Runs downloads and uploads as routines on one component, polling each request once a frame
 * instead of blocking. The static calls pass their work to Instance, so CreateInstance has to come
 * first.
 */
#include "online/net/downloader.h"

#include "core/scenes/persistent_service.h"
#include "engine/content/register.h"
#include "engine/scene/world.h"

namespace tf {

REGISTER_MADE_BY_CODE(Downloader);

void Downloader::CreateInstance() { World::Create("Downloader").Add<Downloader>(); }

void Downloader::OnWake() { KeepFirstCopy(*this); }

RoutineHandle Downloader::Download(const std::string& url, Callback<void(float)> onProcess, OnDownloaded callBack) {
  return Instance ? Instance->Run(Instance->IEDownload(url, std::move(onProcess), std::move(callBack)))
                  : RoutineHandle();
}

RoutineHandle Downloader::Upload(const std::string& url, WebForm form, Callback<void(bool)> callback) {
  return Instance ? Instance->Run(Instance->IEUpload(url, std::move(form), std::move(callback))) : RoutineHandle();
}

// The arguments are taken by value because the routine goes on after its caller has returned, when
// references could dangle.
Routine Downloader::IEDownload(std::string url, Callback<void(float)> onProcess, OnDownloaded callBack) {
  HttpRequest request(url, limits);
  while (!request.Poll()) {
    onProcess(request.progress());
    co_await NextFrame();
  }
  const std::string& body = request.body();
  // A server may send a web page in place of a missing file and still report success, so a body
  // with this marker counts as a failure.
  const bool usable = request.succeeded() && !body.empty() && body.find("<!DOCTYPE") == std::string::npos;
  callBack(usable ? std::optional(body) : std::nullopt);
}

Routine Downloader::IEUpload(std::string url, WebForm form, Callback<void(bool)> callback) {
  // The request gets a pointer to the form, which lives in the routine's own frame and so lasts
  // until the wait is over.
  HttpRequest request(url, limits, &form);
  while (!request.Poll()) co_await NextFrame();
  callback(request.succeeded());
}

}  // namespace tf
