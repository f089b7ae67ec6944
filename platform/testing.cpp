// The test driver: a modal observer that plays scripted dialogs and message boxes, and the
// calls that send user input to windows through their real widgets.
#include "platform/testing.h"

#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/messages.h"
#include "platform/qt/controls.h"
#include "platform/qt/dialog_box.h"
#include "platform/qt/frame_widget.h"
#include "platform/qt/observer.h"
#include "platform/qt/state.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QFile>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <sstream>

using namespace platform_qt;

namespace {

// Reports a failure at the place in the test that wrote the script step, not at a line of this
// driver. It expands to a stream, so a message can follow with <<.
#define FAIL_AT(at) ADD_FAILURE_AT((at).file_name(), int((at).line()))

// False once the dialog has ended or its record is gone. Any action may close the dialog, so the
// player asks this before each action and again after the last one.
bool dialog_open(window_handle d) {
    window_record* r = find_window(d);
    return r && r->kind == window_kind::dialog && !r->ended;
}

// Closes a dialog that a failed script left open: first as the user would, with Cancel, then
// by force.
void close_dialog(window_handle d) {
    if (dialog_open(d)) send_cancel(d);
    // Asked again because the Cancel may already have ended the dialog. Only one that is still
    // open is ended here, with result 0.
    if (dialog_open(d)) end_dialog(d, 0);
}

// Null for an unknown control. The callers pass the result through qobject_cast, which accepts
// null, so a missing control and one of the wrong class end in the same failure message.
QWidget* control_widget(window_handle dialog, int id) {
    window_record* r = find_window(get_dialog_item(dialog, id));
    return r ? r->widget.data() : nullptr;
}

// A top-level window's record holds the frame, which also carries the menu bar. Input and
// coordinates are meant for the client inside it, while windows of other kinds take them on their
// own widget.
QWidget* client_of(window_handle w) {
    window_record* r = find_window(w);
    if (!r || !r->widget) return nullptr;
    if (r->kind == window_kind::top_level)
        return static_cast<frame_widget*>(r->widget.data())->client();
    return r->widget;
}

// Reads portable key names separated by commas: "Alt+F, X" becomes two clicks, F with Alt and then
// X with no modifier. QKeySequence holds at most four keys, so longer input needs
// press_keys_as_routed, which splits the text first.
void send_keys(QWidget* target, const char* keys) {
    const QKeySequence sequence(QString::fromLatin1(keys), QKeySequence::PortableText);
    for (int i = 0; i < sequence.count(); ++i) {
        const QKeyCombination key = sequence[i];
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
    }
}

// The event goes straight to the target without a search for the widget under the point, and it
// has been handled when this returns. x and y are the target's own coordinates.
void send_mouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, int x, int y) {
    if (!target) return;
    const QPointF at(x, y);
    // Qt reports the buttons held after the event: a left press includes the left button and its
    // release no longer does. A move sent through here carries no held button, even between a
    // press and a release.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

QMenu* open_popup() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Searches depth first. An item that opens a submenu is searched but never returned itself.
// Separators are skipped because they carry no data, which reads as 0 and would match command 0.
QAction* action_for(const QList<QAction*>& actions, int command) {
    for (QAction* action : actions) {
        if (QMenu* sub = action->menu()) {
            if (QAction* found = action_for(sub->actions(), command)) return found;
        } else if (!action->isSeparator() && action->data().toInt() == command) {
            return action;
        }
    }
    return nullptr;
}

// Triggers the item while the menu is still open, then closes the menu even when the command was
// not found. A menu left open would stay the active popup and take the keys of later calls.
bool choose_in_popup(int command) {
    QMenu* popup = open_popup();
    QAction* action = popup ? action_for(popup->actions(), command) : nullptr;
    if (action) action->trigger();
    if (popup) popup->close();
    process_events();
    // Tells only that the menu has the item, not what its handler did.
    return action != nullptr;
}

// Fails every modal when no script runs, so that a test never waits for a person.
class no_script : public modal_observer {
public:
    void dialog_opened(window_handle d) override {
        ADD_FAILURE() << "dialog " << dialog_template_id(d)
                      << " opened with no ui_script; closing it";
        close_dialog(d);
    }
    void message_box_opened(const message_box_info& info, QMessageBox* box) override {
        ADD_FAILURE() << "message box \"" << info.caption << "\": \"" << info.text
                      << "\" opened with no ui_script";
        box->done(QMessageBox::Ok);
    }
    // True means the request has been dealt with here, so nothing real is started. The scripted
    // observer answers the same way unless it is told to carry requests out.
    bool program_started(const std::string& program, const std::vector<std::string>&) override {
        ADD_FAILURE() << "program " << program << " started with no ui_script";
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

// One expected modal. The two flags make three kinds: is_file counts only when is_dialog is false,
// and a step with both false is a message box. A dialog step uses its dialog member and leaves
// caption and text empty.
struct script_step {
    bool is_dialog = true;
    bool is_file = false; // a save-file dialog: caption is its title, text the answer
    dialog_step dialog;
    std::string caption, text;
    code_location at;
};

struct ui_script::state : modal_observer {
    // Each step has its own allocation because dialog() hands out a reference into it. The
    // reference must stay valid while later steps make the vector grow, and while a step is being
    // played.
    std::vector<std::unique_ptr<script_step>> steps;
    // Index of the step awaited now. Steps before it have been used up, and it equals the number
    // of steps once the script is played out.
    std::size_t next = 0;
    bool carry_out = false;
    // The observer that was installed before this script, put back when the script is destroyed.
    modal_observer* previous = nullptr;
    // Everything that was seen, in order, whether or not the script expected it.
    std::vector<recorded_message_box> boxes;
    std::vector<recorded_program> programs;
    std::vector<recorded_help> helps;

    // Names the awaited step for failure messages, counting from 1: with next at 0 it says "step
    // 1" and the line in the test where the step was written.
    std::string expected() const {
        if (next >= steps.size()) return "nothing more";
        const script_step& s = *steps[next];
        std::ostringstream out;
        out << "step " << next + 1 << ", ";
        if (s.is_dialog)
            out << "dialog " << s.dialog.template_id;
        else if (s.is_file)
            out << "file dialog \"" << s.caption << "\"";
        else
            out << "message box \"" << s.caption << "\"";
        out << " (line " << s.at.line() << ")";
        return out.str();
    }

    void dialog_opened(window_handle d) override {
        const int id = dialog_template_id(d);
        // A dialog that does not match leaves next where it is, so the awaited step can still be
        // met by a later dialog. If it never is, the destructor reports it.
        if (next >= steps.size() || !steps[next]->is_dialog ||
            steps[next]->dialog.template_id != id) {
            ADD_FAILURE() << "dialog " << id << " opened, but the script expected " << expected()
                          << "; closing it";
            close_dialog(d);
            return;
        }
        // The step is used up before its actions run, because an action may open another modal
        // that calls this observer again. If the press in step 1 opens a message box, next is
        // already 1 and the box takes step 2, while number stays 1 for this dialog's messages.
        const std::size_t number = ++next;
        // The user works in the dialog that is in front: make it the active window.
        QWidget* box = find_window(d)->widget;
        box->activateWindow();
        QApplication::setActiveWindow(box);
        // Lets the change of activation and focus arrive before the first action, which may send
        // keys to the focused control.
        process_events();
        const dialog_step& step = steps[number - 1]->dialog;
        for (const dialog_step::action& a : step.actions) {
            // Checked before each action and not after it, so that the last action may close the
            // dialog. An action left over after that fails at its own line in the test, and the
            // rest are dropped.
            if (!dialog_open(d)) {
                FAIL_AT(a.at) << "dialog " << id << " (step " << number
                              << ") closed before: " << a.what;
                return;
            }
            a.run(d);
            // Delivers what the action posted, so the next action or check sees its effect.
            process_events();
        }
        // A script has to end its dialog. One left open would keep the modal loop running and the
        // test would hang.
        if (dialog_open(d)) {
            FAIL_AT(step.opened_at) << "dialog " << id << " (step " << number
                                    << ") is still open after its last action; closing it";
            close_dialog(d);
        }
    }

    // A modal of another kind leaves the awaited step in place. A message box with the wrong
    // caption or text uses the step up and is reported, so one wrong wording does not upset the
    // steps after it.
    void message_box_opened(const message_box_info& info, QMessageBox* box) override {
        boxes.push_back({info.owner, info.caption, info.text, info.style});
        const script_step* s = next < steps.size() ? steps[next].get() : nullptr;
        if (!s || s->is_dialog || s->is_file) {
            ADD_FAILURE() << "message box \"" << info.caption << "\": \"" << info.text
                          << "\" opened, but the script expected " << expected();
        } else {
            ++next;
            // The caption must match exactly. An empty text in the script accepts any text.
            if (s->caption != info.caption || (!s->text.empty() && s->text != info.text))
                FAIL_AT(s->at) << "message box \"" << info.caption << "\": \"" << info.text
                               << "\" is not the expected \"" << s->caption << "\": \"" << s->text
                               << "\"";
        }
        // Pressed after a failure too, since the program waits until the box is closed.
        box->button(QMessageBox::Ok)->click();
    }

    bool program_started(const std::string& program,
                         const std::vector<std::string>& args) override {
        programs.push_back({program, args});
        // By default the request stops here after being recorded. With carry_out set, false lets
        // the program go on and start it.
        return !carry_out;
    }

    bool help_requested(window_handle owner, const std::string& book, int request,
                        unsigned context) override {
        helps.push_back({owner, book, request, context});
        return !carry_out;
    }

    bool file_dialog_opened(const std::string& title, std::string& answer) override {
        const script_step* s = next < steps.size() ? steps[next].get() : nullptr;
        // Cleared first, so that an unexpected file dialog ends as a cancelled one.
        answer.clear();
        if (!s || !s->is_file) {
            ADD_FAILURE() << "file dialog \"" << title << "\" opened, but the script expected "
                          << expected() << "; cancelling it";
            return true;
        }
        ++next;
        // A wrong title is reported, but the step is used and its answer still given, so the test
        // can run on.
        if (s->caption != title)
            FAIL_AT(s->at) << "file dialog \"" << title << "\" is not the expected \"" << s->caption
                           << "\"";
        answer = s->text;
        return true;
    }
};

// Puts this script in front of whatever observed before, be it the fallback or an outer script.
// The previous observer gets no calls until this one is gone.
ui_script::ui_script() : state_(std::make_unique<state>()) {
    state_->previous = observer();
    observer() = state_.get();
}

// Reports each step that was never reached, at its own line in the test, then restores the
// previous observer. Nested scripts must therefore be destroyed in the reverse order of their
// creation.
ui_script::~ui_script() {
    for (std::size_t i = state_->next; i < state_->steps.size(); ++i) {
        const script_step& s = *state_->steps[i];
        FAIL_AT(s.at) << "step " << i + 1 << " ("
                      << (s.is_dialog ? "dialog " + std::to_string(s.dialog.template_id)
                          : s.is_file ? "file dialog \"" + s.caption + "\""
                                      : "message box \"" + s.caption + "\"")
                      << ") never opened";
    }
    observer() = state_->previous;
}

// Adds the step at the end of the script and returns its dialog part, to which the test chains its
// actions. They are only stored here and run when the dialog opens, so they have to be added
// before that.
dialog_step& ui_script::dialog(int template_id, code_location at) {
    auto step = std::make_unique<script_step>();
    step->dialog.template_id = template_id;
    step->dialog.opened_at = at;
    step->at = at;
    state_->steps.push_back(std::move(step));
    return state_->steps.back()->dialog;
}

// A null text becomes an empty one, which accepts any text. A null caption matches only a box with
// an empty caption.
void ui_script::message_box(const char* caption, const char* text, code_location at) {
    auto step = std::make_unique<script_step>();
    step->is_dialog = false;
    step->caption = caption ? caption : "";
    step->text = text ? text : "";
    step->at = at;
    state_->steps.push_back(std::move(step));
}

// A null or empty answer plays a user who cancels the file dialog.
void ui_script::save_file_dialog(const char* title, const char* answer, code_location at) {
    auto step = std::make_unique<script_step>();
    step->is_dialog = false;
    step->is_file = true;
    step->caption = title ? title : "";
    step->text = answer ? answer : "";
    step->at = at;
    state_->steps.push_back(std::move(step));
}

// Programs and help requests are recorded in either case. The switch decides only whether they
// also go ahead.
void ui_script::carry_out_programs_and_help(bool really) {
    state_->carry_out = really;
}
// True when each step has been used, and so also for a script without steps. It does not tell
// whether the steps matched in every detail.
bool ui_script::finished() const {
    return state_->next == state_->steps.size();
}
const std::vector<recorded_message_box>& ui_script::message_boxes() const {
    return state_->boxes;
}
const std::vector<recorded_program>& ui_script::started_programs() const {
    return state_->programs;
}
const std::vector<recorded_help>& ui_script::help_requests() const {
    return state_->helps;
}

namespace {

// Takes the function last so that the lambda closes the call, and puts the three values in the
// order of the action's fields.
dialog_step::action make(std::string what, code_location at,
                         std::function<void(window_handle)> run) {
    return {std::move(run), std::move(what), at};
}

// Builds the label shown when the dialog closed too early, for example "press 12".
std::string named(const char* verb, int id) {
    return std::string(verb) + " " + std::to_string(id);
}

} // namespace

// Only queues the action. The text is copied into the lambda because it runs later, when the
// dialog opens, and the caller's characters may be gone by then.
dialog_step& dialog_step::type(int id, const char* text, where at) {
    std::string value = text ? text : "";
    actions.push_back(make(named("type into", id), at, [=](window_handle d) {
        QWidget* widget = control_widget(d, id);
        if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            field->setFocus();
            field->selectAll();
        } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
            edit->setFocus();
            edit->selectAll();
        } else {
            FAIL_AT(at) << "dialog " << dialog_template_id(d) << " has no input field " << id;
            return;
        }
        // Typing over the selection replaces it; typing nothing deletes it.
        if (value.empty())
            QTest::keyClick(widget, Qt::Key_Delete);
        else
            QTest::keyClicks(widget, QString::fromLatin1(value.c_str()));
    }));
    return *this;
}

// Clicks the real button, so its normal handlers run. A disabled button ignores click() without a
// word, which is why it is reported as a failure here.
dialog_step& dialog_step::press(int id, where at) {
    actions.push_back(make(named("press", id), at, [=](window_handle d) {
        auto* button = qobject_cast<QAbstractButton*>(control_widget(d, id));
        if (!button)
            FAIL_AT(at) << "dialog " << dialog_template_id(d) << " has no button " << id;
        else if (!button->isEnabled())
            FAIL_AT(at) << "button " << id << " of dialog " << dialog_template_id(d)
                        << " is disabled";
        else
            button->click();
    }));
    return *this;
}

dialog_step& dialog_step::tick(int id, bool checked, where at) {
    actions.push_back(make(named("tick", id), at, [=](window_handle d) {
        auto* button = qobject_cast<QAbstractButton*>(control_widget(d, id));
        if (!button || !button->isCheckable()) {
            FAIL_AT(at) << "dialog " << dialog_template_id(d)
                        << " has no check box or radio button " << id;
            return;
        }
        // A click toggles a check box, so it is sent only when the state differs from the wanted
        // one.
        if (button->isChecked() != checked) button->click();
        // The state is read again because a click may have no effect: the chosen radio button of a
        // group cannot be clicked off, and a disabled control does not react.
        if (button->isChecked() != checked)
            FAIL_AT(at) << "control " << id << " of dialog " << dialog_template_id(d)
                        << " would not change";
    }));
    return *this;
}

dialog_step& dialog_step::keys(const char* keys, where at) {
    std::string sequence = keys ? keys : "";
    actions.push_back(make("keys " + sequence, at, [=](window_handle d) {
        QWidget* box = find_window(d)->widget;
        // Keys go to the focused widget only if it belongs to this dialog. With the focus
        // elsewhere or nowhere, the dialog's own widget gets them.
        QWidget* focus = QApplication::focusWidget();
        send_keys(focus && focus->window() == box ? focus : box, sequence.c_str());
    }));
    return *this;
}

// Closing the widget sends it a close event, as the frame's close box does, so the dialog can
// handle or refuse it.
dialog_step& dialog_step::close_box(where at) {
    actions.push_back(
        make("close box", at, [](window_handle d) { find_window(d)->widget->close(); }));
    return *this;
}

dialog_step& dialog_step::system_menu(int command, where at) {
    actions.push_back(make(named("system menu", command), at, [=](window_handle d) {
        open_system_menu(d);
        if (!choose_in_popup(command))
            FAIL_AT(at) << "the system menu of dialog " << dialog_template_id(d) << " has no item "
                        << command;
    }));
    return *this;
}

// A null text expects an empty control.
dialog_step& dialog_step::expect_text(int id, const char* text, where at) {
    std::string wanted = text ? text : "";
    actions.push_back(make(named("expect text of", id), at, [=](window_handle d) {
        // Room for 1023 characters and the closing zero, so the check suits texts up to that
        // length.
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

// Waits in slices of up to 5 ms that keep processing events, so timers run and the dialog can
// close by itself. The wait ends early when it does, and an action after it then fails as closed
// before its turn.
dialog_step& dialog_step::wait(int ms, where at) {
    actions.push_back(make("wait " + std::to_string(ms) + " ms", at, [=](window_handle d) {
        QDeadlineTimer deadline(ms);
        while (dialog_open(d) && !deadline.hasExpired()) QTest::qWait(5);
    }));
    return *this;
}

// The function is empty because the player checks that the dialog is open before it runs any
// action. That check is the whole test, and the label and place given here go into its failure.
dialog_step& dialog_step::expect_open(where at) {
    actions.push_back(make("expect open", at, [](window_handle) {}));
    return *this;
}

dialog_step& dialog_step::then(std::function<void(window_handle)> check, where at) {
    actions.push_back(make("check", at, std::move(check)));
    return *this;
}

// The command is cut to its low 16 bits: 65537 would arrive as 1.
void send_command(window_handle window, int command) {
    send_message(window, msg_command, std::uint16_t(command), 0);
    process_events();
}

// Finds the item in the menu bars inside the window, submenus included, and triggers it without
// opening a menu. The first bar that has the command is used.
void choose_menu_item(window_handle window, int command) {
    window_record* r = find_window(window);
    QAction* action = nullptr;
    if (r && r->widget) {
        for (QMenuBar* bar : r->widget->findChildren<QMenuBar*>()) {
            if (!action) action = action_for(bar->actions(), command);
        }
    }
    if (!action) {
        ADD_FAILURE() << "the menu bar has no command " << command;
        return;
    }
    action->trigger();
    process_events();
}

// Returns the tip shown for the item, or an empty text when none appears. It is a failure only
// when no menu bar has the command.
std::string menu_bar_tip(window_handle window, int command) {
    window_record* r = find_window(window);
    if (!r || !r->widget) return {};
    for (QMenuBar* bar : r->widget->findChildren<QMenuBar*>()) {
        QAction* action = action_for(bar->actions(), command);
        if (!action) continue;
        // A tip fades out after a while: the one shown before must not count for this item.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->inherits("QTipLabel")) top->hide();
        const QPoint at = bar->actionGeometry(action).center();
        // The help event is sent directly to the bar at the middle of the item, so the test need
        // not wait for the pointer to rest there.
        QHelpEvent rest(QEvent::ToolTip, at, bar->mapToGlobal(at));
        QApplication::sendEvent(bar, &rest);
        return QToolTip::isVisible() ? QToolTip::text().toStdString() : "";
    }
    ADD_FAILURE() << "the menu bar has no command " << command;
    return {};
}

// Opens the menu as a user does, with a right click near the client's top-left corner. Press and
// release are both sent, so it makes no difference which of them opens the menu.
void choose_system_menu_item(window_handle window, int command) {
    QWidget* client = client_of(window);
    send_mouse(client, QEvent::MouseButtonPress, Qt::RightButton, 2, 2);
    send_mouse(client, QEvent::MouseButtonRelease, Qt::RightButton, 2, 2);
    if (!open_popup()) {
        ADD_FAILURE() << "a right click opened no system menu";
        return;
    }
    if (!choose_in_popup(command)) ADD_FAILURE() << "the system menu has no item " << command;
}

// The keys go to the client whatever has the focus. press_keys_on_focus and press_keys_as_routed
// follow the focus instead.
void press_keys(window_handle window, const char* keys) {
    if (QWidget* client = client_of(window)) send_keys(client, keys);
    process_events();
}

// This call, mouse_down and mouse_up handle only their own event. What it posts, such as a
// repaint, waits for a later call that processes events, as click does.
void mouse_move(window_handle window, int x, int y) {
    send_mouse(client_of(window), QEvent::MouseMove, Qt::NoButton, x, y);
}

void mouse_down(window_handle window, int x, int y) {
    send_mouse(client_of(window), QEvent::MouseButtonPress, Qt::LeftButton, x, y);
}

void mouse_up(window_handle window, int x, int y) {
    send_mouse(client_of(window), QEvent::MouseButtonRelease, Qt::LeftButton, x, y);
}

// Qt counts 120 units for a notch, positive when the wheel turns away from the user: -2 notches
// send -240 and scroll down.
void turn_wheel(window_handle window, int x, int y, int notches) {
    QWidget* target = client_of(window);
    if (!target) return;
    const QPointF at(x, y);
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
    process_events();
}

field_selection selection_of(window_handle dialog, int id) {
    auto* field = qobject_cast<QLineEdit*>(control_widget(dialog, id));
    if (!field) return {};
    // The dialog's own focus: the offscreen platform may leave no window active.
    const bool focused = field->window()->focusWidget() == field;
    // Qt gives no start for an empty selection, so the cursor's position stands in with length 0.
    // With "cd" selected in "abcdef" the result is start 2 and length 2.
    if (!field->hasSelectedText()) return {field->cursorPosition(), 0, focused};
    return {field->selectionStart(), int(field->selectedText().size()), focused};
}

std::vector<std::string> painted_texts(window_handle window) {
    // Painting comes first so that the texts are up to date. The record is looked up afterwards,
    // since painting may run code that changes the windows.
    deliver_paint(window);
    window_record* r = find_window(window);
    return r ? r->painted_texts : std::vector<std::string>{};
}

void click(window_handle window, int x, int y) {
    mouse_down(window, x, y);
    mouse_up(window, x, y);
    process_events();
}

// The program may refuse to close or may destroy the window, so the handle need not be valid
// afterwards.
void click_close_box(window_handle window) {
    if (window_record* r = find_window(window); r && r->widget) r->widget->close();
    process_events();
}

void resize_client(window_handle window, int width, int height) {
    window_record* r = find_window(window);
    if (!r || r->kind != window_kind::top_level) return;
    auto* frame = static_cast<frame_widget*>(r->widget.data());
    // The frame widget also holds the menu bar, so its height is added: a client of 300 x 200
    // under a bar of 22 makes a frame of 300 x 222.
    frame->resize(width, height + frame->bar_height());
    process_events();
    // Comes after the resize events and before the painting, so that the window is painted at its
    // new size.
    sync_client_size(window);
    deliver_paint(window);
}

// Returns 0 for a missing window or a point outside it, which is also the value of a black pixel.
colour client_pixel(window_handle window, int x, int y) {
    window_record* r = find_window(window);
    if (!r || !r->widget) return 0;
    if (r->kind == window_kind::top_level) {
        deliver_paint(window);
        // Painting can run the program's code, so the earlier pointer is not relied on and the
        // record is found anew.
        r = find_window(window);
        if (!r || x < 0 || y < 0 || x >= r->image.width() || y >= r->image.height()) return 0;
        // The top byte is alpha and is dropped: 0xFF102030 gives 0x102030.
        return r->image.pixel(x, y) & 0xFFFFFFu;
    }
    // Other windows are drawn by Qt into a picture of the whole widget, child widgets included.
    const QImage shown = r->widget->grab().toImage();
    return x >= 0 && y >= 0 && x < shown.width() && y < shown.height()
               ? shown.pixel(x, y) & 0xFFFFFFu
               : 0;
}

namespace {

// The image's pixels row by row as 0xRRGGBB; none for a null image.
clipboard_picture picture_of(const QImage& image) {
    clipboard_picture picture;
    if (image.isNull()) return picture;
    picture.width = image.width();
    picture.height = image.height();
    // Pixel (x, y) lands at index y * width + x: in a picture 3 wide, (1, 2) is entry 7.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            picture.pixels.push_back(image.pixel(x, y) & 0xFFFFFFu);
    return picture;
}

} // namespace

clipboard_picture clipboard_image() {
    return picture_of(QGuiApplication::clipboard()->image());
}

std::string clipboard_text() {
    return to_program(QGuiApplication::clipboard()->text()).toStdString();
}

namespace {

// The table's columns as laid out on the screen, and its cells that they cut short.
void measure_columns(QTableWidget* table, shown_text_table& shown) {
    // The base class pointer is needed because QTableView makes its override of sizeHintForColumn
    // protected, while the base class has it public.
    const QAbstractItemView* view = table;
    // The grid line takes one pixel of a column. A cell that needs 50 is therefore cut in a column
    // 50 wide when the grid is shown, as 51 is more than 50.
    const int grid = table->showGrid() ? 1 : 0;
    shown.viewport_width = table->viewport()->width();
    for (int c = 0; c < table->columnCount(); ++c) {
        const int width = table->columnWidth(c);
        // The right edge in the viewport, the width, and the width that the contents and the
        // header would need. A column at 40 that is 60 wide has its edge at 100.
        shown.columns.push_back(
            {table->columnViewportPosition(c) + width, width,
             std::max(view->sizeHintForColumn(c), table->horizontalHeader()->sectionSizeHint(c))});
        for (int r = 0; r < table->rowCount(); ++r) {
            const QTableWidgetItem* cell = table->item(r, c);
            if (!cell ||
                view->sizeHintForIndex(table->model()->index(r, c)).width() + grid <= width)
                continue;
            const std::string text = to_program(cell->text()).toStdString();
            shown.cut.push_back(text);
            // A cut cell can still be read when its tool tip is exactly its text. Those without
            // such a tip are listed a second time here.
            if (cell->toolTip() != cell->text()) shown.cut_without_tip.push_back(text);
        }
    }
}

} // namespace

// Gives the table as text, the header line first, with a tab between cells and a newline after
// each line, the last one included. The result stays empty when the window has no widget named
// text_table.
shown_text_table text_table_of(window_handle window) {
    shown_text_table shown;
    QWidget* client = client_of(window);
    auto* table = client ? client->findChild<QTableWidget*>(QStringLiteral("text_table")) : nullptr;
    if (!table) return shown;
    QStringList lines;
    QStringList header;
    // Relies on each column having a header item.
    for (int c = 0; c < table->columnCount(); ++c) header << table->horizontalHeaderItem(c)->text();
    lines << header.join(QLatin1Char('\t'));
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList row;
        // A cell without an item becomes an empty text, so the later cells keep their columns.
        for (int c = 0; c < table->columnCount(); ++c)
            row << (table->item(r, c) ? table->item(r, c)->text() : QString());
        lines << row.join(QLatin1Char('\t'));
    }
    shown.cells = to_program(lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toStdString();
    if (auto* note = client->findChild<QLabel*>(QStringLiteral("text_table_note")))
        shown.note = to_program(note->text()).toStdString();
    shown.has_focus = table->hasFocus() || QApplication::focusWidget() == table;
    measure_columns(table, shown);
    return shown;
}

void press_keys_on_focus(window_handle window, const char* keys) {
    QWidget* client = client_of(window);
    // Uses the window's own record of its focus, which holds even when the window is not active.
    QWidget* focus = client ? client->window()->focusWidget() : nullptr;
    if (QWidget* target = focus ? focus : client) send_keys(target, keys);
    process_events();
}

void press_keys_as_routed(window_handle window, const char* keys) {
    QWidget* client = client_of(window);
    if (!client) return;
    // One key at a time: a key sequence holds four keys at most.
    for (const QString& name : QString::fromLatin1(keys).split(QLatin1String(", "))) {
        const QKeySequence key(name, QKeySequence::PortableText);
        if (key.isEmpty()) continue;
        QWidget* focus = client->window()->focusWidget();
        // The target is chosen anew for each key because the key before may have opened or closed
        // a menu. In "Alt+F, Down" the first key goes to the focused widget, and if that opens a
        // menu, Down goes to the menu.
        QWidget* target = open_popup() ? open_popup() : focus ? focus : client;
        QTest::keyClick(target, key[0].key(), key[0].keyboardModifiers());
        process_events();
    }
}

menu_bar_choice chosen_in_menu_bar(window_handle window) {
    menu_bar_choice choice;
    QWidget* client = client_of(window);
    if (!client) return choice;
    // With several menu bars, the last one that has an active item decides the result.
    for (QMenuBar* bar : client->window()->findChildren<QMenuBar*>()) {
        QAction* action = bar->activeAction();
        if (!action) continue;
        // An item without text, such as one shown only as an icon, is named by its tool tip.
        choice.item = action->text().isEmpty() ? action->toolTip().toStdString()
                                               : action->text().toStdString();
        choice.menu_open = action->menu() && action->menu()->isVisible();
        choice.has_keyboard = client->window()->focusWidget() == bar;
    }
    return choice;
}

// A file that cannot be read gives a null image and so an empty picture.
clipboard_picture read_picture_file(const char* path) {
    return picture_of(QImage(QString::fromLocal8Bit(path)));
}

namespace {

// The fill and stroke colours an element inherits from its groups.
struct svg_paint {
    QString fill, stroke;
};

// A name that QColor does not know gives black.
colour colour_of(const QString& name) {
    const QColor c(name);
    return rgb(c.red(), c.green(), c.blue());
}

// The first and last of a polyline's points ("x,y x,y ...") or a line's ends.
bool line_ends(const QXmlStreamReader& xml, svg_line& line) {
    const QXmlStreamAttributes a = xml.attributes();
    if (xml.name() == QLatin1String("line")) {
        // A missing coordinate reads as 0, which is also its default in SVG.
        line.x0 = a.value("x1").toDouble();
        line.y0 = a.value("y1").toDouble();
        line.x1 = a.value("x2").toDouble();
        line.y1 = a.value("y2").toDouble();
        return true;
    }
    const QStringList points =
        a.value("points").toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (points.isEmpty()) return false;
    const QStringList first = points.front().split(QLatin1Char(','));
    const QStringList last = points.back().split(QLatin1Char(','));
    // Each end must be one x,y pair. Points written with spaces between x and y are not read.
    if (first.size() != 2 || last.size() != 2) return false;
    // "0,5 3,5 3,9" gives a line from (0, 5) to (3, 9), and the points between are dropped. The
    // last 0 is the stroke, which the caller fills in.
    line = {first[0].toDouble(), first[1].toDouble(), last[0].toDouble(), last[1].toDouble(), 0};
    return true;
}

// A 1 x 1 rect element of the drawing with the fill it inherits, a line with its stroke, or
// the drawing's view box.
void note_element(const QXmlStreamReader& xml, const svg_paint& paint, svg_drawing& drawing) {
    const QXmlStreamAttributes a = xml.attributes();
    // The sizes are compared as text, so a rect with width "1.0" is not counted as a square.
    if (xml.name() == QLatin1String("rect") && a.value("width") == QLatin1String("1") &&
        a.value("height") == QLatin1String("1")) {
        drawing.squares.push_back(
            {a.value("x").toInt(), a.value("y").toInt(), colour_of(paint.fill)});
    } else if (xml.name() == QLatin1String("polyline") || xml.name() == QLatin1String("line")) {
        // Counted before the ends are read, so lines can be greater than the number of entries in
        // line_list.
        ++drawing.lines;
        svg_line line;
        if (line_ends(xml, line)) {
            line.stroke = colour_of(paint.stroke);
            drawing.line_list.push_back(line);
        }
    } else if (xml.name() == QLatin1String("svg")) {
        const QStringList box = a.value("viewBox").toString().split(QLatin1Char(' '));
        // "0 0 32 16" gives width 32 and height 16. A box that does not split into four parts
        // leaves the size as it was.
        if (box.size() == 4) {
            drawing.width = box[2].toInt();
            drawing.height = box[3].toInt();
        }
    }
}

// An element's own colour where it gives one, else its group's.
QString inherited(QStringView own, const QString& group) {
    // "none" counts as no colour given, so the element is noted with its group's colour.
    return own.isEmpty() || own == QLatin1String("none") ? group : own.toString();
}

} // namespace

svg_drawing read_svg_file(const char* path) {
    svg_drawing drawing;
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) return drawing;
    QXmlStreamReader xml(&file);
    // A stack with one entry for each open element above a black default. Every start pushes and
    // every end pops, so there is always an entry to inherit from.
    std::vector<svg_paint> paints{{QStringLiteral("#000000"), QStringLiteral("#000000")}};
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QXmlStreamAttributes a = xml.attributes();
            paints.push_back({inherited(a.value("fill"), paints.back().fill),
                              inherited(a.value("stroke"), paints.back().stroke)});
            note_element(xml, paints.back(), drawing);
            // Reading the text also consumes the element's end tag, which the loop then never
            // sees. Its entry has to be popped here, or the text's colours would pass to the
            // elements after it.
            if (xml.name() == QLatin1String("text"))
                drawing.texts.push_back(xml.readElementText(QXmlStreamReader::IncludeChildElements)
                                            .trimmed()
                                            .toStdString());
            if (xml.isEndElement()) paints.pop_back(); // readElementText ended the element
        } else if (xml.isEndElement()) {
            paints.pop_back();
        }
    }
    // The file must be well-formed XML and also be accepted by Qt's SVG renderer. What was read
    // before an error stays in the result.
    drawing.valid = !xml.hasError() && QSvgRenderer(QString::fromLocal8Bit(path)).isValid();
    return drawing;
}

void send_activation_change(bool active) {
    broadcast_activation(active);
    process_events();
}

void process_events() {
    // Handling an event may post new ones, so a single round could leave work behind. The fixed
    // number of rounds also ends when events keep coming, as with a running timer.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Looks at windows and dialogs but not at controls, whose captions may repeat a window's. Returns
// an empty handle when none matches.
window_handle find_window_by_caption(const char* caption) {
    const QString wanted = from_program(caption);
    for (const auto& [id, record] : windows()) {
        if (record.kind != window_kind::control && record.widget &&
            record.widget->windowTitle() == wanted)
            return window_handle{id};
    }
    return {};
}

rect window_frame_rect(window_handle window) {
    const QWidget* widget = top_widget(window);
    if (!widget) return {};
    const QRect frame = widget->frameGeometry();
    // QRect's right and bottom are the last pixel inside, while a rect ends one past it: a frame
    // at 10 that is 100 wide has right() 109 and gives 110.
    return {frame.left(), frame.top(), frame.right() + 1, frame.bottom() + 1};
}

bool system_menu_open(bool close) {
    QMenu* popup = open_popup();
    // The object name tells the system menu from other menus. Another open menu counts as false
    // and is not closed.
    const bool open = popup && popup->objectName() == QLatin1String("system_menu");
    if (open && close) popup->close();
    // Tells whether the menu was open before this call closed it.
    return open;
}

int run_offscreen_tests(int argc, char** argv) {
    // Must come before the QApplication, which picks its platform when it is constructed. A value
    // already set is kept, so the tests can also run on a real desktop.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ensure_started();
    // Static because observer() keeps its address through all the tests. It takes over whenever no
    // ui_script is alive.
    static no_script fallback;
    observer() = &fallback;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
