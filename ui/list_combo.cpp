#include "list_combo.h"

#include <QApplication>
#include <QLineEdit>
#include <QWheelEvent>

namespace quorvane {

ListCombo::ListCombo(const QString &editText, const QStringList &entries, QWidget *parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // The keyboard gives the focus, the wheel does not.
    setFocusPolicy(Qt::StrongFocus);
    // No completion: completing the typed text would pick an entry.
    setCompleter(nullptr);
    for (int i = 0; i < entries.size(); ++i)
        addItem(entries[i], i);
    setCurrentIndex(-1);
    setEditText(editText);

    // QComboBox treats Return in the edit field, and the focus leaving it,
    // as choosing the entry whose text was typed. Neither is a pick here.
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);

    // What still raises activated is a pick from the list: the opened list,
    // the arrow keys on the closed box, or the wheel. (A pick of the entry
    // that is already current puts its text back over anything typed.)
    connect(this, &QComboBox::activated, this, [this] {
        const bool fromOpenList = m_listOpen;
        m_listOpen = false;
        if (isEnabled() && !isHidden()) {
            emit Click();
            if (fromOpenList)
                emit PickedFromOpenList();
        }
    });
}

void ListCombo::showPopup()
{
    m_listOpen = true;
    QComboBox::showPopup();
}

void ListCombo::hidePopup()
{
    QComboBox::hidePopup();
    // A pick from the list is announced right after the list closes; a list
    // closed without a pick is forgotten once this event is over.
    QMetaObject::invokeMethod(this, [this] { m_listOpen = false; }, Qt::QueuedConnection);
}

bool ListCombo::hasFocusWithin() const
{
    const QWidget *focus = QApplication::focusWidget();
    return focus == this || isAncestorOf(focus);
}

void ListCombo::wheelEvent(QWheelEvent *event)
{
    if (hasFocusWithin())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

int ListCombo::ListIndex() const
{
    const int index = currentIndex();
    return index >= 0 && currentText() == itemText(index) ? index : -1;
}

} // namespace quorvane
