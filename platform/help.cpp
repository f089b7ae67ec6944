// The help viewer: a text browser over the registered help books, with Contents, Back and
// Forward buttons. Links between pages are resolved inside the book by file name.
#include "platform/help.h"

#include "platform/qt/controls.h"
#include "platform/qt/frame_widget.h"
#include "platform/qt/observer.h"
#include "platform/qt/state.h"
#include "platform/qt/window_hints.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

#include <optional>
#include <vector>

using namespace platform_qt;

namespace {

// The list lives inside the function, so it exists from the first call on, even if a book
// registers itself before main starts. It holds pointers only; the books stay with whoever
// registered them.
std::vector<const help_book*>& books() {
    static std::vector<const help_book*> registered;
    return registered;
}

// The search runs in order of registration, so of two books whose names differ only in case the
// one registered first wins.
const help_book* find_book(const QString& name) {
    for (const help_book* book : books()) {
        if (name.compare(QString::fromLatin1(book->name), Qt::CaseInsensitive) == 0) return book;
    }
    return nullptr;
}

// Unlike book names, file names must match in case too: "Hints.html" does not find "hints.html".
// The result points into the book's own page table.
const help_page* find_page(const help_book& book, const QString& file) {
    for (const help_page& page : book.pages) {
        if (file == QString::fromLatin1(page.file)) return &page;
    }
    return nullptr;
}

// Null only for a book without pages.
const help_page* index_page(const help_book& book) {
    const help_page* index = find_page(book, QStringLiteral("index.html"));
    return index ? index : (book.pages.empty() ? nullptr : &book.pages.front());
}

// A page that sets no context number keeps 0, so a request for topic 0 finds the first such page.
const help_page* topic_page(const help_book& book, std::uint32_t context) {
    for (const help_page& page : book.pages) {
        if (std::uint32_t(page.context) == context) return &page;
    }
    return nullptr;
}

// Both texts are escaped because they can carry a book name from the caller, in which "<" would
// otherwise start a tag. Passing them to one arg call fills both places in a single pass, so a
// "%2" inside the title stays as it is.
QString notice_html(const QString& title, const QString& text) {
    return QStringLiteral("<html><head><title>%1</title></head><body><h2>%1</h2><p>%2</p>"
                          "</body></html>")
        .arg(title.toHtmlEscaped(), text.toHtmlEscaped());
}

class help_browser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    // Not owned; null while a notice is shown. loadResource reads it, so it has to be set before a
    // page is loaded.
    const help_book* book = nullptr;

    QVariant loadResource(int type, const QUrl& url) override {
        if (type == QTextDocument::HtmlResource && book) {
            if (const help_page* page = find_page(*book, url.fileName()))
                return QString::fromLatin1(page->html);
        }
        if (type == QTextDocument::ImageResource && book) {
            for (const help_picture& picture : book->pictures)
                if (url.fileName() == QLatin1String(picture.file))
                    return QImage::fromData(picture.bytes, qsizetype(picture.size), "PNG");
        }
        return QTextBrowser::loadResource(type, url);
    }
};

// Where the user last left a viewer; none until one has been shown.
std::optional<QPoint>& users_place() {
    static std::optional<QPoint> place;
    return place;
}

// The viewer is a window of its own, no child of the window that asked for it: the program's
// modal dialogs block only their owners, so the help stays free to scroll and follow links
// while a dialog is open. The desktop keeps it in front of the program's first window (the
// main window), as a tool window of it.
class help_viewer : public QWidget {
public:
    help_viewer() : QWidget(nullptr, Qt::Window) {
        setAttribute(Qt::WA_DeleteOnClose);
        resize(640, 480);
        auto* layout = new QVBoxLayout(this);
        auto* buttons = new QHBoxLayout;
        auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
        auto* back = new QPushButton(QStringLiteral("&Back"), this);
        auto* forward = new QPushButton(QStringLiteral("&Forward"), this);
        buttons->addWidget(contents);
        buttons->addWidget(back);
        buttons->addWidget(forward);
        buttons->addStretch();
        layout->addLayout(buttons);
        browser = new help_browser(this);
        browser->setOpenExternalLinks(false);
        layout->addWidget(browser);
        connect(contents, &QPushButton::clicked, this, [this] { show_index(); });
        connect(back, &QPushButton::clicked, browser, &QTextBrowser::backward);
        connect(forward, &QPushButton::clicked, browser, &QTextBrowser::forward);
        connect(browser, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
        connect(browser, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
        connect(browser, &QTextBrowser::sourceChanged, this,
                [this] { setWindowTitle(browser->documentTitle()); });
    }

    void show_page(const help_book& book, const help_page& page) {
        browser->book = &book;
        // setSource loads the page through loadResource, which is why the book is set first.
        browser->setSource(QUrl(QString::fromLatin1(page.file)));
        // Set after setSource, whose sourceChanged signal has already put the HTML title in the
        // caption; the title from the page table replaces it.
        setWindowTitle(QString::fromLatin1(page.title));
    }

    void show_notice(const QString& title, const QString& text) {
        browser->book = nullptr;
        // History entries hold file names without their book, so with no book set Back could not
        // load them.
        browser->clearHistory();
        browser->setHtml(notice_html(title, text));
        setWindowTitle(title);
    }

    // Does nothing while a notice is shown, since there is no book then.
    void show_index() {
        const help_page* index = browser->book ? index_page(*browser->book) : nullptr;
        if (index) show_page(*browser->book, *index);
    }

    help_browser* browser = nullptr;

protected:
    // Escape closes the viewer, as it closes the program's other windows beside the work.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && !event->modifiers()) {
            close();
            return;
        }
        QWidget::keyPressEvent(event);
    }

    // Wherever the user leaves the viewer, the next one opens.
    void moveEvent(QMoveEvent* event) override {
        if (isVisible()) users_place() = pos();
        QWidget::moveEvent(event);
    }
};

// QPointer turns null by itself when the widget is deleted, so a closed viewer never leaves a
// dangling pointer here.
QPointer<help_viewer>& viewer() {
    static QPointer<help_viewer> current;
    return current;
}

// The window at the root of the owner's chain: the main window.
window_handle first_owner(window_handle w) {
    while (window_record* r = find_window(w)) {
        if (!r->owner) return w;
        w = r->owner;
    }
    return w;
}

// The size of the viewer with the desktop's frame around it. A viewer not yet framed borrows
// the main window's frame, and a few pixels more on each side for the borders that a
// maximised main window's frame leaves out.
QSize framed_size(const QWidget& viewer, const QWidget* main) {
    constexpr int border_allowance = 4;
    const QMargins lent = main ? frame_margins(*main) + QMargins(border_allowance, border_allowance,
                                                                 border_allowance, border_allowance)
                               : QMargins();
    return frame_on_screen(viewer, lent).size();
}

// A first viewer goes beside the work: at the right edge of the screen's free area, its top
// just below the main window's menu bar, so that the bar stays in sight and in reach.
QPoint place_beside_work(const QWidget& viewer, QWidget* main) {
    const QScreen* screen = main ? main->screen() : viewer.screen();
    const QRect area = screen->availableGeometry();
    const QSize framed = framed_size(viewer, main);
    int top = area.top();
    if (const auto* frame = dynamic_cast<const frame_widget*>(main))
        top = frame->mapToGlobal(QPoint(0, frame->bar_height())).y();
    return into_area({area.right() + 1 - framed.width(), top}, framed, area);
}

// A viewer without its record was destroyed, and a hidden one was closed: either waits to be
// deleted and is not reused.
help_viewer* open_viewer(window_handle owner) {
    if (!viewer() || !handle_of_widget(viewer()) || !viewer()->isVisible()) {
        auto* v = new help_viewer;
        viewer() = v;
        window_handle h{next_id()};
        window_record& r = windows()[h.id];
        r.kind = window_kind::viewer;
        r.widget = v;
        r.owner = owner;
        QObject::connect(v, &QObject::destroyed, [h] { windows().erase(h.id); });
        QWidget* main = top_widget(first_owner(owner));
        v->move(users_place().value_or(place_beside_work(*v, main)));
    }
    viewer()->show();
    keep_in_front_of(viewer(), top_widget(first_owner(owner)));
    help_follows_modals();
    viewer()->raise();
    viewer()->activateWindow();
    return viewer();
}

} // namespace

void register_help_book(const help_book& book) {
    books().push_back(&book);
}

bool open_help(window_handle owner, const char* book_name, int request, std::uint32_t context) {
    ensure_started();
    const QString name = from_program(book_name);
    // An observer that returns true has dealt with the request: no viewer opens and the call
    // counts as a success.
    if (observer() && observer()->help_requested(owner, name.toStdString(), request, context))
        return true;
    // An owner that no longer exists is replaced by none, so the viewer still opens.
    if (!find_window(owner)) owner = {};
    // The viewer opens before the book is looked up because a missing book or topic is reported in
    // it.
    help_viewer* v = open_viewer(owner);
    const help_book* book = find_book(name);
    if (!book) {
        v->show_notice(QStringLiteral("Help not found"),
                       QStringLiteral("The help book %1 is not available.").arg(name));
        return false;
    }
    // Any request other than help_context, not just help_index, leads to the index page.
    const help_page* page =
        request == help_context ? topic_page(*book, context) : index_page(*book);
    if (!page) {
        v->show_notice(
            QStringLiteral("Help topic not found"),
            request == help_context
                ? QStringLiteral("The help book %1 has no topic %2.").arg(name).arg(context)
                : QStringLiteral("The help book %1 has no pages.").arg(name));
        return false;
    }
    v->show_page(*book, *page);
    return true;
}

namespace platform_qt {

// A dialog stays on top while it is open; the help viewer joins it there, so that a click
// brings the help in front of the dialog too, and leaves with the last dialog.
void help_follows_modals() {
    QWindow* window = viewer() ? viewer()->windowHandle() : nullptr;
    if (window) window->setFlag(Qt::WindowStaysOnTopHint, modal_depth() > 0);
}

} // namespace platform_qt

window_handle help_viewer_window() {
    return handle_of_widget(viewer().data());
}
