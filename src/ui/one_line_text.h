#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QString>
#include <QValidator>

namespace corvel::ui {

// Replaces every line break in `text` with one space: "\r\n", "\r", "\n", U+2028 and
// U+2029. `cursor`, a position in `text`, moves with the text; a cursor inside "\r\n"
// lands after the space. Nothing else changes, blanks at either end included.
QString oneLineText(const QString& text, int* cursor = nullptr);

// The validator of our one-line text fields. A one-line field draws a pasted line break
// as nothing yet would keep it in its text, which then breaks every row, chip and title
// that shows the text; with this validator the field keeps exactly what it draws, a
// space for each break, however the text came in (typed, pasted, dropped, composed).
// A field that needs a validator of its own sets it as `next`: it sees the one-line text.
class OneLineValidator : public QValidator {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QValidator* next READ next WRITE setNext NOTIFY nextChanged)

public:
    explicit OneLineValidator(QObject* parent = nullptr) : QValidator(parent) {}

    QValidator* next() const { return m_next; }
    void setNext(QValidator* next);

    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

signals:
    void nextChanged();

private:
    QPointer<QValidator> m_next;
};

}  // namespace corvel::ui
