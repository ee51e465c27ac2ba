#include "platform/text3d.h"

#include "platform/line_breaks.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr int kEditorMargin = 1;

// A text as the characters a user sees: a letter with its combining marks, a surrogate pair or
// an emoji sequence is one character.
class Characters {
public:
    explicit Characters(const QString& text) : text_(text) {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        for (qsizetype at = 0; at >= 0; at = finder.toNextBoundary())
            starts_.push_back(at);
    }
    explicit Characters(QString&&) = delete; // it keeps a view of the text

    qsizetype count() const { return qsizetype(starts_.size()) - 1; }
    // Where character i starts; i == count() is the end of the text.
    qsizetype start(qsizetype i) const { return starts_[std::size_t(i)]; }
    QStringView at(qsizetype i) const {
        return QStringView(text_).mid(start(i), start(i + 1) - start(i));
    }
    // The program's texts end lines with CR LF, so a line break takes two stored characters.
    int stored(qsizetype i) const { return at(i) == u"\n" ? 2 : 1; }
    int stored(qsizetype from, qsizetype to) const {
        int sum = 0;
        for (qsizetype i = from; i < to; ++i)
            sum += stored(i);
        return sum;
    }

private:
    const QString& text_;
    std::vector<qsizetype> starts_;
};

// The units of `now` that a limited box refuses after an edit of `before`, as [from, to): the
// characters the edit inserted beyond the limit, whole characters only, as a limited box
// refuses extra typing or pasting. Text that was already longer (put there by the program)
// keeps its length, and an edit that adds nothing to the length is always allowed. Empty when
// the edit stands.
std::pair<qsizetype, qsizetype> refused_part(const QString& before, const QString& now, int limit) {
    const Characters after(now);
    const int length = after.stored(0, after.count());
    if (length <= limit)
        return {0, 0};
    const Characters was(before);
    if (length <= was.stored(0, was.count()))
        return {0, 0};

    // Compared character by character, so that a mark typed onto a letter is seen as the new
    // character it makes, never as half of one.
    const qsizetype shorter = std::min(after.count(), was.count());
    qsizetype prefix = 0;
    while (prefix < shorter && after.at(prefix) == was.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           after.at(after.count() - 1 - suffix) == was.at(was.count() - 1 - suffix))
        ++suffix;

    const qsizetype inserted_end = after.count() - suffix;
    int used = after.stored(0, prefix) + after.stored(inserted_end, after.count());
    qsizetype kept = prefix;
    while (kept < inserted_end && used + after.stored(kept) <= limit)
        used += after.stored(kept++);
    return {after.start(kept), after.start(inserted_end)};
}

} // namespace

Text3D::Text3D(Lines lines, QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kEditorMargin, kEditorMargin, kEditorMargin, kEditorMargin);
    layout->setSpacing(0);

    QWidget* inner = nullptr;
    if (lines == Lines::Single) {
        single_ = new QLineEdit(this);
        single_->setFrame(false);
        connect(single_, &QLineEdit::textChanged, this, &Text3D::on_single_line_edit);
        inner = single_;
    } else {
        multi_ = new QPlainTextEdit(this);
        multi_->setFrameStyle(QFrame::NoFrame);
        multi_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        multi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Tab walks the window's controls, as in every other text box.
        multi_->setTabChangesFocus(true);
        // The viewport hands the focus to the editor. A focus policy of its own keeps it beside
        // the editor when a window sets its tab order (Qt moves only the focusable children),
        // so Shift+Tab finds the box in its place. The policy is set with the proxy off, as Qt
        // would pass it on to the editor.
        QWidget* viewport = multi_->viewport();
        viewport->setFocusProxy(nullptr);
        viewport->setFocusPolicy(Qt::ClickFocus);
        viewport->setFocusProxy(multi_);
        connect(multi_, &QPlainTextEdit::textChanged, this, &Text3D::on_multi_line_edit);
        inner = multi_;
    }
    layout->addWidget(inner);
    inner->installEventFilter(this);
    // One stop for Tab as a whole, so that the window's tab order can place the box.
    setFocusPolicy(inner->focusPolicy());
    setFocusProxy(inner);
}

QString Text3D::shown() const {
    return single_ ? single_->text() : multi_->toPlainText();
}

QString Text3D::text() const {
    QString text = shown();
    // What the box shows is not always what it was given (line breaks; a no-break space,
    // which the multi-line editor gives back as a blank): unchanged, the given text goes back.
    if (has_program_text_ && text == program_shown_)
        return program_text_;
    if (multi_)
        text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

void Text3D::set_text(const QString& text) {
    // The limit is on typing only: what the program puts in the box shows whole.
    const QString showing = single_ ? on_one_line(text) : with_line_feeds(text);
    program_text_ = text;
    has_program_text_ = true;
    if (showing == shown()) {
        program_shown_ = showing;
        return;
    }
    guard_ = true;
    if (single_)
        single_->setText(showing);
    else
        multi_->setPlainText(showing);
    guard_ = false;
    program_shown_ = shown();
    accepted_ = program_shown_;
    Q_EMIT changed();
}

void Text3D::set_max_length(int characters) {
    max_length_ = std::max(0, characters);
}

QWidget* Text3D::editor() const {
    if (single_)
        return single_;
    return multi_;
}

void Text3D::set_read_only(bool read_only) {
    if (single_)
        single_->setReadOnly(read_only);
    else
        multi_->setReadOnly(read_only);
}

void Text3D::set_accessible_name(const QString& name) {
    setAccessibleName(name);
    editor()->setAccessibleName(name);
}

void Text3D::on_single_line_edit() {
    if (guard_)
        return;
    const QString edited = single_->text();
    QString now = on_one_line(edited);
    qsizetype cursor = single_->cursorPosition();
    if (now != edited)
        cursor = on_one_line(edited.left(cursor)).size();
    if (max_length_ > 0) {
        const auto [from, to] = refused_part(accepted_, now, max_length_);
        now.remove(from, to - from);
        if (to > from)
            cursor = from;
    }
    if (now != edited) {
        guard_ = true;
        single_->setText(now);
        single_->setCursorPosition(int(std::min(cursor, now.size())));
        guard_ = false;
    }
    if (now == accepted_)
        return;
    accepted_ = now;
    Q_EMIT changed();
}

void Text3D::on_multi_line_edit() {
    if (guard_)
        return;

    QString now = multi_->toPlainText();
    const auto [from, to] = max_length_ > 0 ? refused_part(accepted_, now, max_length_)
                                            : std::pair<qsizetype, qsizetype>();
    if (to > from) {
        // Only the refused tail of the insertion is removed, so the undo history stays whole.
        QTextCursor cursor(multi_->document());
        cursor.setPosition(int(from));
        cursor.setPosition(int(to), QTextCursor::KeepAnchor);
        guard_ = true;
        cursor.removeSelectedText();
        guard_ = false;
        now = multi_->toPlainText();
        multi_->setTextCursor(cursor);
    }

    if (now == accepted_)
        return;
    accepted_ = now;
    Q_EMIT changed();
}

bool Text3D::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor()) {
        switch (event->type()) {
        case QEvent::KeyPress:
            Q_EMIT key_pressed(static_cast<QKeyEvent*>(event)->key());
            break;
        case QEvent::FocusIn:
            if (focus_moves_.arrives(static_cast<QFocusEvent*>(event)->reason()))
                Q_EMIT got_focus();
            break;
        case QEvent::FocusOut: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (focus_moves_.leaves(reason))
                Q_EMIT lost_focus(reason);
            break;
        }
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace platform
