#include "platform/text3d.h"

#include "platform/line_breaks.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>

namespace platform {

namespace {

constexpr int kEditorMargin = 1;

// The program's texts end lines with CR LF, so a line break counts as two characters.
int stored_length(QStringView text) {
    return int(text.size() + text.count(QLatin1Char('\n')));
}

// How many characters of text fit into budget stored characters.
qsizetype fitting_prefix(QStringView text, int budget) {
    int used = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        used += text[i] == QLatin1Char('\n') ? 2 : 1;
        if (used > budget)
            return i;
    }
    return text.size();
}

// The part of an edit that a limited box keeps: whatever the edit inserted beyond the limit is
// cut, as a limited box refuses extra typing or pasting. Text that was already longer (put
// there by the program) keeps its length; deleting from it is always allowed. Returns the kept
// text and, in *cursor, where the insertion now ends.
QString limit_edit(const QString& before, const QString& now, int limit, qsizetype* cursor) {
    const qsizetype shorter = std::min(now.size(), before.size());
    qsizetype prefix = 0;
    while (prefix < shorter && now[prefix] == before[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           now[now.size() - 1 - suffix] == before[before.size() - 1 - suffix])
        ++suffix;

    const QStringView inserted = QStringView(now).mid(prefix, now.size() - prefix - suffix);
    const int kept_around = stored_length(QStringView(now).left(prefix)) +
                            stored_length(QStringView(now).right(suffix));
    const qsizetype kept_inserted =
        kept_around >= limit ? 0 : fitting_prefix(inserted, limit - kept_around);
    *cursor = prefix + kept_inserted;
    return now.left(prefix + kept_inserted) + now.right(suffix);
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

QString Text3D::text() const {
    if (single_)
        return single_->text();
    QString text = multi_->toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

void Text3D::set_text(const QString& text) {
    // The limit is on typing only: what the program puts in the box shows whole.
    const QString shown = single_ ? text : with_line_feeds(text);
    if (shown == (single_ ? single_->text() : multi_->toPlainText()))
        return;
    guard_ = true;
    if (single_)
        single_->setText(shown);
    else
        multi_->setPlainText(shown);
    guard_ = false;
    accepted_ = shown;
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
    QString now = single_->text();
    if (max_length_ > 0 && stored_length(now) > max_length_ && now.size() > accepted_.size()) {
        qsizetype cursor = 0;
        now = limit_edit(accepted_, now, max_length_, &cursor);
        guard_ = true;
        single_->setText(now);
        single_->setCursorPosition(int(cursor));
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
    if (max_length_ > 0 && stored_length(now) > max_length_ && now.size() > accepted_.size()) {
        qsizetype cursor_at = 0;
        const QString kept = limit_edit(accepted_, now, max_length_, &cursor_at);
        // Only the refused tail of the insertion is removed, so the undo history stays whole.
        const qsizetype removed = now.size() - kept.size();
        QTextCursor cursor(multi_->document());
        cursor.setPosition(int(cursor_at));
        cursor.setPosition(int(cursor_at + removed), QTextCursor::KeepAnchor);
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
        case QEvent::FocusOut:
            if (focus_moves_.leaves(static_cast<QFocusEvent*>(event)->reason()))
                Q_EMIT lost_focus();
            break;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace platform
