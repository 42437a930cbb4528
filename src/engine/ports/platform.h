// The small services of the machine: reachability, screen capture, opening a link, permissions, and
// keeping the screen awake.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Reachability {
public:
    enum class Kind { NotReachable, ViaCarrier, ViaLocalArea };
    virtual ~Reachability() = default;
    virtual Kind Current() const = 0;
};

class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    /// Writes what the window shows as a PNG file; calls back on a later frame with success.
    virtual void Capture(const std::filesystem::path& file, std::function<void(bool)> done) = 0;
};

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    /// Opens an http or https address in the browser; false for any other scheme.
    virtual bool Open(const std::string& url) = 0;
};

class ScreenAwake {
public:
    virtual ~ScreenAwake() = default;
    /// Keeps the display from dimming and the machine from sleeping while `on`: a life is read, not
    /// typed into, and a year can sit on screen for minutes.
    virtual void Keep(bool on) = 0;
};

class Permissions {
public:
    virtual ~Permissions() = default;
    /// Asks for runtime permissions; a desktop has nothing to ask and grants all.
    virtual void Request(const std::vector<std::string>& names, std::function<void(bool granted)> done) = 0;
};

}  // namespace engine
