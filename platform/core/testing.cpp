// The test driver: a modal observer that plays scripted dialogs and message boxes through the
// core, and the calls that send user input to windows, which the back end's half of the driver
// (platform/core/test_driver.h) delivers as the windowing system's own.
#include "platform/testing.h"

#include "platform/backend.h"
#include "platform/core/observer.h"
#include "platform/core/records.h"
#include "platform/core/test_driver.h"
#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/messages.h"
#include "platform/window.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace platform_core;

namespace {

// Reports a failure at the line of the test that wrote the step instead of a line in here, and the
// caller streams its message after it. The failure does not stop the code, so a caller that cannot
// go on has to return by itself.
#define FAIL_AT(at) ADD_FAILURE_AT((at).file_name(), int((at).line()))

// A dialog that has been ended counts as closed even while its record is still there, so no action
// runs on a dialog that is only waiting to be taken down.
bool dialog_open(window_handle d) {
    window_record* r = find_window(d);
    return r && r->kind == window_kind::dialog && !r->ended;
}

// Closes a dialog that a failed script left open: first as the user would, with Cancel, then
// by force.
void close_dialog(window_handle d) {
    if (dialog_open(d)) send_cancel(d);
    // The dialog may refuse Cancel or stay open for a reason of its own, so its state is looked at
    // again before it is ended with the result 0.
    if (dialog_open(d)) end_dialog(d, 0);
}

bool is_button(window_handle control) {
    const window_record* r = find_window(control);
    // A handle without a record gives false, so press can pass on what get_dialog_item returns
    // without testing it first.
    if (!r || r->kind != window_kind::control) return false;
    switch (r->control.kind) {
    case control_kind::push_button:
    case control_kind::toolkit_button:
    case control_kind::check_box:
    case control_kind::radio_button: return true;
    default: return false;
    }
}

// The kinds of is_button that hold a tick. The push buttons are left out because pressing one
// leaves no state that tick could compare.
bool is_checkable(window_handle control) {
    const window_record* r = find_window(control);
    return r && r->kind == window_kind::control &&
           (r->control.kind == control_kind::check_box ||
            r->control.kind == control_kind::radio_button);
}

// Types text over the whole of a field's text, as typing after selecting all of it does: a
// field that takes no more keeps what fits, a read-only one keeps its text, and typing nothing
// empties it.
void type_over(window_handle field, const std::string& text) {
    // The field must exist, since the record is used untested; the action in dialog_step::type
    // checks this first.
    const window_record* r = find_window(field);
    if (r->control.kind == control_kind::multiline_edit && (r->control.style & edit_read_only))
        return;
    std::string typed;
    for (char c : text) {
        // The field is asked about the length that the text would have with this character. If it
        // takes three characters, "abcde" is asked about with 1, 2, 3 and 4, the fourth is refused
        // and "abc" is kept.
        if (!core_control_accepts(field, typed.size() + 1)) break;
        typed += c;
    }
    // Set even when nothing was typed, because that is what empties the field.
    set_window_text(field, typed.c_str());
}

// Fails every modal when no script runs, so that a test never waits for a person.
class no_script : public modal_observer {
public:
    void dialog_opened(window_handle d) override {
        // The failure is written while the dialog is still open, since its template id is read
        // from the handle.
        ADD_FAILURE() << "dialog " << dialog_template_id(d)
                      << " opened with no ui_script; closing it";
        close_dialog(d);
    }
    void message_box_opened(const message_box_record& info) override {
        ADD_FAILURE() << "message box \"" << info.caption << "\": \"" << info.text
                      << "\" opened with no ui_script";
        // The failure alone would leave the box open, so it is ended here too.
        end_message_box(info.handle);
    }
    bool program_started(const std::string& program, const std::vector<std::string>&) override {
        ADD_FAILURE() << "program " << program << " started with no ui_script";
        // True tells the caller that the request is dealt with, so the program is not really
        // started; ui_script::state answers the same way unless carry_out is set.
        return true;
    }
    bool help_requested(window_handle, const std::string& book, int, unsigned) override {
        ADD_FAILURE() << "help " << book << " requested with no ui_script";
        return true;
    }
    bool file_dialog_opened(const std::string& title, std::string& answer) override {
        ADD_FAILURE() << "file dialog \"" << title << "\" opened with no ui_script; cancelling";
        // An empty answer stands for a cancelled file dialog.
        answer.clear();
        return true;
    }
};

} // namespace

// One expected modal. With is_dialog set, the dialog member holds the actions; otherwise caption
// and text are used, for a file dialog if is_file is set and for a message box if not.
struct script_step {
    bool is_dialog = true;
    bool is_file = false; // a save-file dialog: caption is its title, text the answer
    dialog_step dialog;
    std::string caption, text;
    code_location at;
};

namespace {

// The step as a failure names it: dialog 101, file dialog "Save As", message box "Error".
std::string step_name(const script_step& s) {
    if (s.is_dialog) return "dialog " + std::to_string(s.dialog.template_id);
    return (s.is_file ? "file dialog \"" : "message box \"") + s.caption + "\"";
}

// A step of a box, a message box or a file dialog, that shows caption and has text.
std::unique_ptr<script_step> box_step(bool is_file, const char* caption, const char* text,
                                      code_location at) {
    auto step = std::make_unique<script_step>();
    step->is_dialog = false;
    step->is_file = is_file;
    // A null pointer becomes an empty string. For a message box an empty text later means that
    // whatever text it shows is accepted; for a file dialog an empty answer cancels it.
    step->caption = caption ? caption : "";
    step->text = text ? text : "";
    step->at = at;
    return step;
}

} // namespace

// Plays the steps in the order they were added. Each modal that opens is compared with the step at
// next; a modal of the right kind uses the step up, and one that does not fit is failed and closed
// while the step stays in place.
struct ui_script::state : modal_observer {
    // Held by pointer so that a step keeps its address while the vector grows: ui_script::dialog
    // hands out a reference into a step, and dialog_opened holds one while its actions run.
    std::vector<std::unique_ptr<script_step>> steps;
    // The index of the step expected next, which is also the number of steps used up.
    std::size_t next = 0;
    // When false, programs and help requests are recorded but not carried out.
    bool carry_out = false;
    // The observer that was in place before this script and gets its place back afterwards, which
    // lets scripts nest as long as the inner one is destroyed first.
    modal_observer* previous = nullptr;
    // Holds the unexpected message boxes too, since a box is recorded before it is compared with
    // the script.
    std::vector<recorded_message_box> boxes;
    std::vector<recorded_program> programs;
    std::vector<recorded_help> helps;

    // Steps are numbered from 1 in messages: with next at 1 and dialog 101 expected, this gives
    // "step 2, dialog 101" and the line of the test that added it.
    std::string expected() const {
        if (next >= steps.size()) return "nothing more";
        const script_step& s = *steps[next];
        std::ostringstream out;
        out << "step " << next + 1 << ", " << step_name(s) << " (line " << s.at.line() << ")";
        return out.str();
    }

    void dialog_opened(window_handle d) override {
        const int id = dialog_template_id(d);
        // The bound is tested first because steps[next] does not exist once the script has run
        // out. On a mismatch next stays as it is, so the expected dialog can still open later, and
        // if it does not, the destructor reports it.
        if (next >= steps.size() || !steps[next]->is_dialog ||
            steps[next]->dialog.template_id != id) {
            ADD_FAILURE() << "dialog " << id << " opened, but the script expected " << expected()
                          << "; closing it";
            close_dialog(d);
            return;
        }
        // The step is used up before its actions run, because an action may open another dialog or
        // a message box, which comes back into this observer and must find the following step. For
        // the first step next goes from 0 to 1, number is 1 and the step is steps[0].
        const std::size_t number = ++next;
        // The user works in the dialog that is in front: make it the active window.
        test_driver().make_active(d);
        // Lets the activation take effect before the first action acts on the dialog.
        process_events();
        const dialog_step& step = steps[number - 1]->dialog;
        for (const dialog_step::action& a : step.actions) {
            // Tested before each action and not after it, so the last action may close the dialog,
            // while one that closes it too early fails with the name of the action that could no
            // longer run.
            if (!dialog_open(d)) {
                FAIL_AT(a.at) << "dialog " << id << " (step " << number
                              << ") closed before: " << a.what;
                return;
            }
            a.run(d);
            // Each action's events are handled before the next action, so that an expectation sees
            // what the action before it caused.
            process_events();
        }
        // A script has to close its dialog itself. One left open would keep the code under test
        // waiting, so it is failed and then closed.
        if (dialog_open(d)) {
            FAIL_AT(step.opened_at) << "dialog " << id << " (step " << number
                                    << ") is still open after its last action; closing it";
            close_dialog(d);
        }
    }

    void message_box_opened(const message_box_record& info) override {
        boxes.push_back({info.owner, info.caption, info.text, info.style});
        const script_step* s = next < steps.size() ? steps[next].get() : nullptr;
        // A null step means the script has run out. The step is not used up here, so the failure
        // can still name it and a later modal can still match it.
        if (!s || s->is_dialog || s->is_file) {
            ADD_FAILURE() << "message box \"" << info.caption << "\": \"" << info.text
                          << "\" opened, but the script expected " << expected();
        } else {
            // A message box uses up the step even when its words differ, which keeps the later
            // steps in line with what the program opens next.
            ++next;
            // The caption has to match exactly; the text is compared only when the script gave
            // one.
            if (s->caption != info.caption || (!s->text.empty() && s->text != info.text))
                FAIL_AT(s->at) << "message box \"" << info.caption << "\": \"" << info.text
                               << "\" is not the expected \"" << s->caption << "\": \"" << s->text
                               << "\"";
        }
        // Ended whether it was expected or not, so that the code that opened it can go on.
        end_message_box(info.handle);
    }

    bool program_started(const std::string& program,
                         const std::vector<std::string>& args) override {
        programs.push_back({program, args});
        // True means that the observer has dealt with the request, false lets the core carry it
        // out.
        return !carry_out;
    }

    bool help_requested(window_handle owner, const std::string& book, int request,
                        unsigned context) override {
        helps.push_back({owner, book, request, context});
        return !carry_out;
    }

    bool file_dialog_opened(const std::string& title, std::string& answer) override {
        const script_step* s = next < steps.size() ? steps[next].get() : nullptr;
        // Cleared first, so that a file dialog the script did not expect is cancelled.
        answer.clear();
        if (!s || !s->is_file) {
            ADD_FAILURE() << "file dialog \"" << title << "\" opened, but the script expected "
                          << expected() << "; cancelling it";
            // True here and below, whatever carry_out says: the script answers file dialogs
            // itself.
            return true;
        }
        ++next;
        if (s->caption != title)
            FAIL_AT(s->at) << "file dialog \"" << title << "\" is not the expected \"" << s->caption
                           << "\"";
        // The answer is given even when the title was wrong, so the program goes on along the path
        // the script planned and one wrong title does not cause further failures.
        answer = s->text;
        return true;
    }
};

ui_script::ui_script() : state_(std::make_unique<state>()) {
    // The old observer is read before it is replaced. The state is on the heap, so the pointer
    // stored in observer() stays good until the destructor puts the old one back.
    state_->previous = observer();
    observer() = state_.get();
}

ui_script::~ui_script() {
    // Each step that was not used up fails at its own line: with three steps and next at 2, step 3
    // is reported.
    for (std::size_t i = state_->next; i < state_->steps.size(); ++i) {
        const script_step& s = *state_->steps[i];
        FAIL_AT(s.at) << "step " << i + 1 << " (" << step_name(s) << ") never opened";
    }
    observer() = state_->previous;
}

// Gives back the step's dialog part, on which the test chains the actions; they are stored here
// and run when the dialog opens.
dialog_step& ui_script::dialog(int template_id, code_location at) {
    auto step = std::make_unique<script_step>();
    step->dialog.template_id = template_id;
    step->dialog.opened_at = at;
    step->at = at;
    state_->steps.push_back(std::move(step));
    return state_->steps.back()->dialog;
}

void ui_script::message_box(const char* caption, const char* text, code_location at) {
    state_->steps.push_back(box_step(false, caption, text, at));
}

void ui_script::save_file_dialog(const char* title, const char* answer, code_location at) {
    state_->steps.push_back(box_step(true, title, answer, at));
}

void ui_script::open_file_dialog(const char* title, const char* answer, code_location at) {
    // A step does not tell opening from saving, so either kind of file dialog is matched by its
    // title alone.
    save_file_dialog(title, answer, at);
}

void ui_script::carry_out_programs_and_help(bool really) {
    state_->carry_out = really;
}
bool ui_script::finished() const {
    // True at once for a script without steps. It says that the steps were used up, not that they
    // passed.
    return state_->next == state_->steps.size();
}
const std::vector<recorded_message_box>& ui_script::message_boxes() const {
    // This and the two lists below are references into the script's state, so they must not be
    // used after the script is gone.
    return state_->boxes;
}
const std::vector<recorded_program>& ui_script::started_programs() const {
    return state_->programs;
}
const std::vector<recorded_help>& ui_script::help_requests() const {
    return state_->helps;
}

namespace {

// Takes the run function last so that a lambda reads well at the call; the action itself holds it
// first.
dialog_step::action make(std::string what, code_location at,
                         std::function<void(window_handle)> run) {
    return {std::move(run), std::move(what), at};
}

std::string named(const char* verb, int id) {
    return std::string(verb) + " " + std::to_string(id);
}

} // namespace

dialog_step& dialog_step::type(int id, const char* text, where at) {
    // Copied, because the action runs later, when the text that the test passed may be gone.
    std::string value = text ? text : "";
    actions.push_back(make(named("type into", id), at, [=](window_handle d) {
        const window_handle field = get_dialog_item(d, id);
        const window_record* r = find_window(field);
        // An id that the dialog does not have gives no record, which is tested before the kind is
        // read.
        if (!r || (r->control.kind != control_kind::input_field &&
                   r->control.kind != control_kind::multiline_edit)) {
            FAIL_AT(at) << "dialog " << dialog_template_id(d) << " has no input field " << id;
            return;
        }
        // The focus moves to the field before its text changes, the order that a user's typing
        // has.
        set_focus(field);
        type_over(field, value);
    }));
    return *this;
}

dialog_step& dialog_step::press(int id, where at) {
    actions.push_back(make(named("press", id), at, [=](window_handle d) {
        const window_handle button = get_dialog_item(d, id);
        if (!is_button(button))
            FAIL_AT(at) << "dialog " << dialog_template_id(d) << " has no button " << id;
        else if (!is_window_enabled(button))
            FAIL_AT(at) << "button " << id << " of dialog " << dialog_template_id(d)
                        << " is disabled";
        else
            press_control(button);
    }));
    return *this;
}

dialog_step& dialog_step::tick(int id, bool checked, where at) {
    actions.push_back(make(named("tick", id), at, [=](window_handle d) {
        const window_handle button = get_dialog_item(d, id);
        if (!is_checkable(button)) {
            FAIL_AT(at) << "dialog " << dialog_template_id(d)
                        << " has no check box or radio button " << id;
            return;
        }
        // Pressed only when the state differs, because pressing a box that is already as wanted
        // could change it away. The second look catches a control that did not follow, for
        // instance because the dialog set it back.
        if (is_dialog_button_checked(d, id) != checked) press_control(button);
        if (is_dialog_button_checked(d, id) != checked)
            FAIL_AT(at) << "control " << id << " of dialog " << dialog_template_id(d)
                        << " would not change";
    }));
    return *this;
}

dialog_step& dialog_step::keys(const char* keys, where at) {
    std::string sequence = keys ? keys : "";
    actions.push_back(make("keys " + sequence, at, [=](window_handle d) {
        // The keys go to whatever has the focus in the dialog, so an earlier action decides where
        // they land.
        test_driver().type_keys(d, sequence.c_str(), key_target::dialog_focus);
    }));
    return *this;
}

dialog_step& dialog_step::close_box(where at) {
    actions.push_back(
        make("close box", at, [](window_handle d) { test_driver().click_close_box(d); }));
    return *this;
}

dialog_step& dialog_step::system_menu(int command, where at) {
    actions.push_back(make(named("system menu", command), at, [=](window_handle d) {
        open_system_menu(d);
        // The menu has to be open already for this. The result is kept while the events run, so
        // that what the choice set off is handled before a failure is reported.
        const bool chosen = test_driver().choose_in_open_menu(command);
        process_events();
        if (!chosen)
            FAIL_AT(at) << "the system menu of dialog " << dialog_template_id(d) << " has no item "
                        << command;
    }));
    return *this;
}

dialog_step& dialog_step::expect_text(int id, const char* text, where at) {
    std::string wanted = text ? text : "";
    actions.push_back(make(named("expect text of", id), at, [=](window_handle d) {
        // Room for 1023 characters and the terminator; a longer wanted text cannot match.
        char buffer[1024];
        get_dialog_item_text(d, id, buffer, sizeof buffer);
        if (wanted != buffer)
            FAIL_AT(at) << "control " << id << " of dialog " << dialog_template_id(d) << " holds \""
                        << buffer << "\", expected \"" << wanted << "\"";
    }));
    return *this;
}

dialog_step& dialog_step::expect_checked(int id, bool checked, where at) {
    actions.push_back(make(named("expect check of", id), at, [=](window_handle d) {
        if (is_dialog_button_checked(d, id) != checked)
            FAIL_AT(at) << "control " << id << " of dialog " << dialog_template_id(d) << " is "
                        << (checked ? "not ticked" : "ticked");
    }));
    return *this;
}

dialog_step& dialog_step::expect_enabled(int id, bool enabled, where at) {
    actions.push_back(make(named("expect enabled", id), at, [=](window_handle d) {
        if (is_window_enabled(get_dialog_item(d, id)) != enabled)
            FAIL_AT(at) << "control " << id << " of dialog " << dialog_template_id(d) << " is "
                        << (enabled ? "disabled" : "enabled");
    }));
    return *this;
}

dialog_step& dialog_step::wait(int ms, where at) {
    actions.push_back(make("wait " + std::to_string(ms) + " ms", at, [=](window_handle d) {
        // Stops early once the dialog has closed. If actions follow, the next one is then reported
        // as not run.
        test_driver().run_for(ms, [d] { return !dialog_open(d); });
    }));
    return *this;
}

dialog_step& dialog_step::expect_open(where at) {
    // Does nothing by itself: the test that dialog_opened makes before each action fails when the
    // dialog has closed by now.
    actions.push_back(make("expect open", at, [](window_handle) {}));
    return *this;
}

dialog_step& dialog_step::then(std::function<void(window_handle)> check, where at) {
    // The test's own function gets the dialog's handle and may close it if no action follows.
    actions.push_back(make("check", at, std::move(check)));
    return *this;
}

void send_command(window_handle window, int command) {
    // Sent to the window without looking for the command in a menu, unlike choose_menu_item. The
    // command is cut to 16 bits, so 65537 arrives as 1.
    send_message(window, msg_command, std::uint16_t(command), 0);
    process_events();
}

void choose_menu_item(window_handle window, int command) {
    if (!test_driver().choose_menu_bar_item(window, command)) {
        ADD_FAILURE() << "the menu bar has no command " << command;
        return;
    }
    process_events();
}

std::string menu_bar_tip(window_handle window, int command) {
    std::string tip;
    // The tip stays empty when the menu bar lacks the command, so the caller gets an empty string
    // along with the failure.
    if (!test_driver().menu_bar_tip(window, command, tip))
        ADD_FAILURE() << "the menu bar has no command " << command;
    return tip;
}

void choose_system_menu_item(window_handle window, int command) {
    // The right click has to open the menu first, since choose_in_open_menu works on a menu that
    // is already open. The check in between tells a menu that did not open from one that lacks the
    // item.
    test_driver().mouse(window, mouse_action::right_click, 2, 2);
    if (!test_driver().system_menu_open(false)) {
        ADD_FAILURE() << "a right click opened no system menu";
        return;
    }
    const bool chosen = test_driver().choose_in_open_menu(command);
    process_events();
    if (!chosen) ADD_FAILURE() << "the system menu has no item " << command;
}

void press_keys(window_handle window, const char* keys) {
    // Sends the keys to the client area; press_keys_on_focus and press_keys_as_routed differ from
    // this in the target, and the routed one also leaves the events unhandled.
    test_driver().type_keys(window, keys, key_target::client);
    process_events();
}

void mouse_move(window_handle window, int x, int y) {
    // Moving, pressing and releasing do not run the event loop here. A test that uses them one by
    // one calls process_events itself when it needs the queued events handled.
    test_driver().mouse(window, mouse_action::move, x, y);
}

void mouse_down(window_handle window, int x, int y) {
    test_driver().mouse(window, mouse_action::left_down, x, y);
}

void mouse_up(window_handle window, int x, int y) {
    test_driver().mouse(window, mouse_action::left_up, x, y);
}

void turn_wheel(window_handle window, int x, int y, int notches) {
    test_driver().wheel(window, x, y, notches);
    process_events();
}

field_selection selection_of(window_handle dialog, int id) {
    return test_driver().selection_of(get_dialog_item(dialog, id));
}

std::vector<std::string> painted_texts(window_handle window) {
    // A pending paint is delivered first so that its texts are in the record. The record is looked
    // up afterwards because the paint handler may destroy the window, which gives an empty list.
    deliver_paint(window);
    window_record* r = find_window(window);
    return r ? r->painted_texts : std::vector<std::string>{};
}

void click(window_handle window, int x, int y) {
    mouse_down(window, x, y);
    mouse_up(window, x, y);
    // Run once after both halves, so that the press and the release are delivered as one click.
    process_events();
}

void click_close_box(window_handle window) {
    // For a window that is already gone, just the waiting events are handled.
    if (find_window(window)) test_driver().click_close_box(window);
    process_events();
}

void resize_client(window_handle window, int width, int height) {
    window_record* r = find_window(window);
    if (!r || r->kind != window_kind::top_level) return;
    test_driver().resize_client(window, width, height);
    process_events();
    // Takes over the new size at once if the events have not brought it yet: that makes a new
    // picture, sends msg_size and marks the window for painting, which the next line delivers.
    // Both calls do nothing if a handler has destroyed the window.
    sync_client_size(window);
    deliver_paint(window);
}

colour client_pixel(window_handle window, int x, int y) {
    window_record* r = find_window(window);
    if (!r) return 0;
    // Only top-level windows have their picture in the record; for the others the driver reads
    // what is shown.
    if (r->kind != window_kind::top_level) return test_driver().shown_pixel(window, x, y);
    deliver_paint(window);
    // Looked up again because the paint handler may have destroyed the window.
    r = find_window(window);
    return r ? pixel_colour(r->image, x, y) : 0;
}

clipboard_picture clipboard_image() {
    return test_driver().clipboard_image();
}

std::string clipboard_text() {
    return test_driver().clipboard_text();
}

shown_text_table text_table_of(window_handle window) {
    return test_driver().text_table_of(window);
}

void press_keys_on_focus(window_handle window, const char* keys) {
    test_driver().type_keys(window, keys, key_target::window_focus);
    process_events();
}

void press_keys_as_routed(window_handle window, const char* keys) {
    test_driver().type_keys(window, keys, key_target::routed);
}

menu_bar_choice chosen_in_menu_bar(window_handle window) {
    return test_driver().chosen_in_menu_bar(window);
}

clipboard_picture read_picture_file(const char* path) {
    return test_driver().read_picture_file(path);
}

svg_drawing read_svg_file(const char* path) {
    return test_driver().read_svg_file(path);
}

void send_activation_change(bool active) {
    broadcast_activation(active);
    process_events();
}

void drop_file(window_handle window, const char* path) {
    core_file_dropped(window, path);
    process_events();
}

void process_events() {
    test_driver().process_events();
}

window_handle find_window_by_caption(const char* caption) {
    const std::string wanted = caption ? caption : "";
    for (const auto& [id, record] : windows()) {
        // Controls are passed over, since their caption is their text. When several windows share
        // the caption, the first in the table's order is returned, and a null caption looks for an
        // empty one.
        if (record.kind != window_kind::control && record.caption == wanted)
            return window_handle{id};
    }
    return {};
}

rect window_frame_rect(window_handle window) {
    return find_window(window) ? backend().frame_with_border(window, {}) : rect{};
}

bool system_menu_open(bool close) {
    return test_driver().system_menu_open(close);
}

void soon(std::function<void()> what) {
    test_driver().soon(std::move(what));
}

void run_events_for(int ms) {
    // The condition never asks to stop, so the events run for the whole time, unlike
    // dialog_step::wait.
    test_driver().run_for(ms, [] { return false; });
}

std::vector<window_handle> window_stacking() {
    return stacking();
}

frame_hints frame_hints_of(window_handle window) {
    return test_driver().frame_hints_of(window);
}

std::uint32_t window_icon_pixel(window_handle window, int size, int x, int y) {
    return test_driver().icon_pixel(window, size, x, y);
}

void hold_down(window_handle control, bool down) {
    test_driver().hold_down(control, down);
}

void put_pointer(window_handle window, int x, int y) {
    test_driver().put_pointer(window, x, y);
}

pixel_position client_origin_on_screen(window_handle window) {
    return find_window(window) ? backend().client_origin(window, false) : pixel_position{0, 0};
}

pixel_position open_menu_position() {
    return test_driver().open_menu_position();
}

shown_menu_bar menu_bar_of(window_handle window) {
    return test_driver().menu_bar_of(window);
}

int native_menu_items(window_handle window) {
    return test_driver().native_menu_items(window);
}

std::string help_viewer_text() {
    return test_driver().help_viewer_text();
}

namespace platform_core {

void start_test_driver() {
    // Static, so that it outlives the scripts, which keep a pointer to it as their previous
    // observer and put it back when they end. Call this before the first ui_script, or it would
    // take the running script's place.
    static no_script fallback;
    observer() = &fallback;
    // Without this, painted_texts would have nothing recorded to return.
    recording_painted_texts() = true;
}

} // namespace platform_core
