/*
 * Runs the server inside the test program: the constructor opens and seeds a store, puts the
 * service and the HTTP server on top, binds a port and serves from a thread of its own. Post and
 * Get then talk to that port like outside clients, while SetDay changes the day the service is
 * told.
 */
#include "InProcessServer.h"

#include "protocol/DefaultTasks.h"
#include "storage/OpenStore.h"

#include <httplib.h>

namespace tolvane::server::testing {

HttpSettings InProcessServer::QuietSettings() {
    HttpSettings settings;
    settings.port = 0;
    settings.threads = 4;
    settings.ratePerSecond = 0;
    return settings;
}

InProcessServer::InProcessServer(HttpSettings settings, const std::string& dbLocation)
    : dbLocation_(dbLocation.empty() ? "sqlite:" + dir_.File("scores.db") : dbLocation),
      store_(OpenStore(dbLocation_, 4)) {
    store_->SeedTasksIfEmpty(TaskKind::mission, DefaultMissions());
    store_->SeedTasksIfEmpty(TaskKind::challenge, DefaultChallenges());
    // day_ is read at each call, so a SetDay made while the server runs takes effect; being
    // atomic, it may be set from the test's thread.
    service_ = std::make_unique<ScoreService>(*store_, [this] { return day_.load(); });
    http_ = std::make_unique<ScoreHttpServer>(*service_, settings, log_);
    port_ = http_->Bind();
    runner_ = std::thread([this] { http_->Run(); });
}

InProcessServer::~InProcessServer() {
    // Stop comes first, since join waits until Run returns.
    http_->Stop();
    runner_.join();
}

HttpAnswer InProcessServer::Post(const std::string& path, const std::string& body,
                                 const std::string& fromAddress) const {
    httplib::Client client("127.0.0.1", port_);
    client.set_connection_timeout(5);
    client.set_read_timeout(5);
    // Sends from the given local address, so one test can appear as several clients.
    if (!fromAddress.empty()) client.set_interface(fromAddress);
    const auto result = client.Post(path.c_str(), body, "application/x-www-form-urlencoded");
    if (!result) return {};
    return {result->status, result->body};
}

HttpAnswer InProcessServer::Get(const std::string& path) const {
    httplib::Client client("127.0.0.1", port_);
    client.set_read_timeout(5);
    const auto result = client.Get(path.c_str());
    if (!result) return {};
    return {result->status, result->body};
}

std::string InProcessServer::World(int limit) const {
    return Post("/GetScoreTL.php", FormPairs{{"table", "useTolvane"}, {"limit", std::to_string(limit)}}).body;
}

} // namespace tolvane::server::testing
