// The loops in the page. A browser gives a page no loop of its own to run: the page's events
// come to its handlers while the page's code is not running. So the program's loops take the
// page's events from a queue (page.js) one at a time, and when there is nothing to do they wait
// for the next one through Asyncify, which leaves the browser free meanwhile and comes back to
// the same place on the program's stack. A modal dialog's loop is a loop inside the loop that
// opened it, as on the desktop, and a dialog opened from a dialog nests a third.
#include "platform/web/web_backend.h"

#include "platform/core/observer.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/web/events.h"

#include <emscripten.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <vector>

using namespace platform_core;

EM_ASYNC_JS(int, qvx_wait, (int ms), { return await QVX.wait(ms); });
EM_ASYNC_JS(int, qvx_breathe, (), { return await QVX.breathe(); });

namespace platform_web {

void dispatch(const page_event& e);

namespace {

struct timer_state {
    int period = 0;
    double due = 0;
};

std::map<std::uint32_t, timer_state>& timers() {
    static std::map<std::uint32_t, timer_state> table;
    return table;
}

std::deque<std::function<void()>>& soon_queue() {
    static std::deque<std::function<void()>> queue;
    return queue;
}

int& wakeups() {
    static int count = 0;
    return count;
}

std::set<std::uint32_t>& dirty_clients() {
    static std::set<std::uint32_t> set;
    return set;
}

bool& main_loop_ended() {
    static bool ended = false;
    return ended;
}

// When the program last let the browser paint, so that a long run of work still shows.
double& last_breath() {
    static double at = 0;
    return at;
}

bool run_soon() {
    if (soon_queue().empty()) return false;
    std::function<void()> what = std::move(soon_queue().front());
    soon_queue().pop_front();
    what();
    return true;
}

bool deliver_posted() {
    if (wakeups() == 0) return false;
    --wakeups();
    core_deliver_posted();
    return true;
}

// Fires the timers that are due, each once; a timer that a tick stops fires no more.
bool fire_timers() {
    const double now = emscripten_get_now();
    std::vector<std::uint32_t> due;
    for (const auto& [key, t] : timers())
        if (t.due <= now) due.push_back(key);
    for (std::uint32_t key : due) {
        auto it = timers().find(key);
        if (it == timers().end()) continue;
        it->second.due = now + it->second.period;
        core_timer_fired(key);
    }
    return !due.empty();
}

int until_next_timer() {
    if (timers().empty()) return -1;
    double next = timers().begin()->second.due;
    for (const auto& [key, t] : timers()) next = std::min(next, t.due);
    return std::max(0, int(next - emscripten_get_now()) + 1);
}

// Files the program wrote for the user are offered as downloads, and the folder of its own
// files is written back to the browser's storage when one of them changed.
void hand_over_files();

} // namespace

void soon(std::function<void()> what) {
    soon_queue().push_back(std::move(what));
}

void present_clients() {
    while (!dirty_clients().empty()) {
        const window_handle w{*dirty_clients().begin()};
        dirty_clients().erase(dirty_clients().begin());
        window_record* r = find_window(w);
        const frame_state* f = frame_of(w);
        if (!r || !f || !f->shown) continue;
        if (r->kind == window_kind::top_level) core_paint_due(w);
        r = find_window(w);
        pixel_buffer* image = r ? client_image(w) : nullptr;
        if (!image) continue;
        EM_ASM({ QVX.present($0, $1, $2, $3); }, w.id, image->pixels.data(), image->width,
               image->height);
    }
}

bool pump_once() {
    bool did = run_soon();
    if (!did) {
        const page_event e = take_event();
        if (e.kind != event_kind::none) {
            dispatch(e);
            did = true;
        }
    }
    did = deliver_posted() || did;
    did = fire_timers() || did;
    present_clients();
    if (!did) hand_over_files();
    return did;
}

// The page's events queued now, and nothing else: what a native event's delivery does.
void deliver_page_events() {
    for (page_event e = take_event(); e.kind != event_kind::none; e = take_event()) dispatch(e);
}

void wait_a_while(int ms) {
    qvx_wait(ms);
}

void pump(bool wait) {
    const bool did = pump_once();
    const double now = emscripten_get_now();
    if (!did) {
        if (soon_queue().empty() && wakeups() == 0 && wait) {
            last_breath() = now;
            qvx_wait(until_next_timer());
        }
    } else if (now - last_breath() > 40) {
        last_breath() = now;
        qvx_breathe();
    }
}

void run_until(const std::function<bool()>& done) {
    while (!done()) pump(true);
}

void web_backend::show_client(window_handle w) {
    dirty_clients().insert(frame_handle_of(w).id);
}

void web_backend::run_main_loop() {
    main_loop_ended() = false;
    run_until([] { return main_loop_ended(); });
}

void web_backend::end_main_loop() {
    main_loop_ended() = true;
}

void web_backend::post_wakeup() {
    ++wakeups();
}

void web_backend::start_timer(std::uint32_t key, int period_ms) {
    timers()[key] = {std::max(1, period_ms), emscripten_get_now() + std::max(1, period_ms)};
}

void web_backend::stop_timer(std::uint32_t key) {
    timers().erase(key);
}

// The dialog shows with its loop, the core hears once the loop runs, and when it ends the frame
// that was active before takes the keyboard back, as the desktop gives it back.
void web_backend::run_modal(window_handle d) {
    window_record* r = find_window(d);
    frame_state* f = frame_of(d);
    if (!r || !f) return;
    const window_handle was_active = active_frame();
    const window_handle had_focus = keyboard_focus();
    f->shown = true;
    EM_ASM({ QVX.showFrame($0, 1, 0); }, d.id);
    show_place(d);
    active_frame() = d;
    restack();
    // The focus the dialog's opening gave a control came while the dialog was hidden.
    const window_handle inside = frame_handle_of(keyboard_focus()) == d ? keyboard_focus() : d;
    const window_record* c = find_window(inside);
    const bool select_all = c && c->kind == window_kind::control &&
                            c->control.kind == control_kind::input_field;
    EM_ASM({ QVX.focus($0, $1); }, inside.id, select_all);
    soon([d] { core_modal_started(d); });
    run_until([d] {
        const window_record* now = find_window(d);
        return !now || now->ended;
    });
    if (frame_of(d)) {
        frame_of(d)->shown = false;
        EM_ASM({ QVX.showFrame($0, 0, 0); }, d.id);
    }
    active_frame() = find_window(was_active) && frame_of(was_active) ? was_active : window_handle{};
    if (find_window(had_focus)) {
        keyboard_focus() = had_focus;
        EM_ASM({ QVX.focus($0, 0); }, had_focus.id);
    }
    soon(activate_topmost_frame);
    restack();
}

// An ended dialog hides at once, as the desktop hides it, and the activation goes back to its
// owner; its loop comes back to its caller once the procedure has returned.
void web_backend::end_modal(window_handle w) {
    frame_state* f = frame_of(w);
    const window_record* r = find_window(w);
    if (!f || !r) return;
    f->shown = false;
    EM_ASM({ QVX.showFrame($0, 0, 0); }, w.id);
    if (active_frame() == w) active_frame() = frame_of(r->owner) ? r->owner : window_handle{};
    restack();
}

// The box sits over the frame of its owner, as the desktop centres a box over its parent
// window, and over the page's middle when it has none shown.
void web_backend::run_message_box(const message_box_record& box) {
    const window_handle was_active = active_frame();
    const window_handle had_focus = keyboard_focus();
    const int icon = (box.style & box_icon_exclamation) ? 1 : (box.style & box_icon_information) ? 2 : 0;
    const rect over = shown_frame_of(box.owner);
    EM_ASM({ QVX.messageBox($0, UTF8ToString($1), UTF8ToString($2), $3, [ $4, $5, $6, $7 ]); },
           box.handle.id, to_page(box.caption).c_str(), to_page(box.text).c_str(), icon,
           over.left, over.top, over.right, over.bottom);
    restack();
    const window_handle h = box.handle;
    soon([h] { core_modal_started(h); });
    run_until([&box] { return box.ended; });
    EM_ASM({ QVX.destroyFrame($0); }, h.id);
    active_frame() = find_window(was_active) ? was_active : window_handle{};
    if (find_window(had_focus)) {
        keyboard_focus() = had_focus;
        EM_ASM({ QVX.focus($0, 0); }, had_focus.id);
    }
    restack();
}

namespace {

void hand_over_files() {
    offer_downloads();
    EM_ASM({ QVX.keepFiles(); });
}

} // namespace

} // namespace platform_web
