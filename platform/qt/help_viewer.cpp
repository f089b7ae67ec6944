// The help viewer: a text browser over a help book of the core, with Contents, Back and Forward
// buttons. Links between pages are resolved inside the book by file name.
#include "platform/help.h"

#include "platform/backend.h"
#include "platform/core/records.h"
#include "platform/qt/frame_widget.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/window_hints.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

#include <optional>

using namespace platform_core;

namespace platform_qt {

namespace {

QString notice_html(const QString& title, const QString& text) {
    return QStringLiteral("<html><head><title>%1</title></head><body><h2>%1</h2><p>%2</p>"
                          "</body></html>")
        .arg(title.toHtmlEscaped(), text.toHtmlEscaped());
}

class help_browser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    const help_book* book = nullptr;

    QVariant loadResource(int type, const QUrl& url) override {
        if (type == QTextDocument::HtmlResource && book) {
            if (const help_page* page =
                    find_help_page(*book, url.fileName().toLatin1().constData()))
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

class help_viewer : public QWidget {
public:
    explicit help_viewer(window_handle handle) : QWidget(nullptr, Qt::Window), handle_(handle) {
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
                [this] { set_title(browser->documentTitle()); });
    }

    void show_page(const help_book& book, const help_page& page) {
        browser->book = &book;
        browser->setSource(QUrl(QString::fromLatin1(page.file)));
        set_title(QString::fromLatin1(page.title));
    }

    void show_notice(const QString& title, const QString& text) {
        browser->book = nullptr;
        browser->clearHistory();
        browser->setHtml(notice_html(title, text));
        set_title(title);
    }

    void show_index() {
        if (!browser->book) return;
        const help_book& book = *browser->book;
        const help_page* index = find_help_page(book, "index.html");
        if (!index && !book.pages.empty()) index = &book.pages.front();
        if (index) show_page(book, *index);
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

private:
    void set_title(const QString& title) {
        setWindowTitle(title);
        core_caption_changed(handle_, to_program(title).constData());
    }

    window_handle handle_;
};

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

help_viewer* viewer_of(window_handle h) {
    return dynamic_cast<help_viewer*>(widget_of(h));
}

// Shows the viewer in front of the work, in the dialogs' layer while a modal loop runs.
void bring_forward(window_handle h) {
    help_viewer* v = viewer_of(h);
    const window_record* r = find_window(h);
    if (!v || !r) return;
    v->show();
    keep_in_front_of(v, top_widget(first_owner(r->owner)));
    if (QWindow* window = v->windowHandle()) window->setFlag(Qt::WindowStaysOnTopHint, r->topmost);
    v->raise();
    v->activateWindow();
}

} // namespace

// The desktop raises a modal dialog's owner, not the dialog, when the dialog is clicked: the
// help viewer, in the same layer, would stay in front of it. It goes to the back of that
// layer instead, which keeps it above the program's other windows.
void help_behind_modal(const QWindow* modal) {
    const window_handle h = help_viewer_window();
    const window_record* r = find_window(h);
    help_viewer* v = viewer_of(h);
    if (!modal || !r || !r->topmost || !v || !v->isVisible() || v->windowHandle() == modal) return;
    v->lower();
}

void qt_backend::create_help_viewer(window_handle h) {
    auto* v = new help_viewer(h);
    set_widget(h, v);
    QObject::connect(v, &QObject::destroyed, [h] { core_frame_gone(h); });
    const window_record* r = find_window(h);
    QWidget* main = top_widget(first_owner(r ? r->owner : window_handle{}));
    v->move(users_place().value_or(place_beside_work(*v, main)));
}

void qt_backend::show_help_page(window_handle h, const help_book& book, const help_page& page) {
    bring_forward(h);
    if (help_viewer* v = viewer_of(h)) v->show_page(book, page);
}

void qt_backend::show_help_notice(window_handle h, const char* title, const char* text) {
    bring_forward(h);
    if (help_viewer* v = viewer_of(h)) v->show_notice(from_program(title), from_program(text));
}

} // namespace platform_qt
