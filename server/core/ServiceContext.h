#pragma once

namespace boost::asio {
class io_context;
}

namespace server {

class Database;
class Sessions;
struct ServerSettings;

// What the server lends its game service: the database, the notification queues of every
// login, the settings and the server's event loop for timers.
struct ServiceContext {
    Database& Db;
    Sessions& Notifications;
    const ServerSettings& Settings;
    boost::asio::io_context& Io;
};

}  // namespace server
