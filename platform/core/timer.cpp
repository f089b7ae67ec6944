// Window timers: the core keeps which window each timer belongs to; the back end ticks them.
#include "platform/timer.h"

#include "platform/backend.h"
#include "platform/core/records.h"

#include <algorithm>
#include <unordered_map>

using namespace platform_core;

namespace {

struct timer_owner {
    window_handle window;
    int id = 0;
};

// Each running timer by the key the back end knows it by; keys are never reused.
std::unordered_map<std::uint32_t, timer_owner>& running() {
    static std::unordered_map<std::uint32_t, timer_owner> table;
    return table;
}

} // namespace

bool set_timer(window_handle window, int id, int period_ms) {
    window_record* r = find_window(window);
    if (!r || r->destroying) return false;
    std::uint32_t& key = r->timers[id];
    if (!key) {
        key = next_id();
        running()[key] = {window, id};
    }
    backend().start_timer(key, std::max(1, period_ms));
    return true;
}

bool kill_timer(window_handle window, int id) {
    window_record* r = find_window(window);
    if (!r) return false;
    auto it = r->timers.find(id);
    if (it == r->timers.end()) return false;
    backend().stop_timer(it->second);
    running().erase(it->second);
    r->timers.erase(it);
    return true;
}

namespace platform_core {

void stop_timers(window_record& r) {
    for (const auto& [id, key] : r.timers) {
        backend().stop_timer(key);
        running().erase(key);
    }
    r.timers.clear();
}

} // namespace platform_core

void core_timer_fired(std::uint32_t key) {
    auto it = running().find(key);
    if (it == running().end()) return;
    const timer_owner owner = it->second;
    const window_record* r = find_window(owner.window);
    if (!r || r->timers.count(owner.id) == 0 || r->timers.at(owner.id) != key) {
        running().erase(key);
        return;
    }
    send_message(owner.window, msg_timer, std::uint16_t(owner.id), 0);
}
