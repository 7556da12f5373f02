// An editable drop-down list whose edit text stands in for the selection
// until the user picks an entry.
//
// Click is raised only when the user picks an entry from the list: from the
// opened list by mouse or keyboard, with the arrow keys on the closed box, or
// with the mouse wheel while the list has the focus (a wheel rolled over a
// list on the way elsewhere picks nothing). Typing into the edit field never
// picks anything and never adds an entry, not even when the typed text
// matches one and Return is pressed or the focus leaves. A pick that reaches
// a hidden or disabled list (assistive technology can open one) does nothing.
#pragma once

#include <QComboBox>
#include <QStringList>

namespace quorvane {

class ListCombo : public QComboBox {
    Q_OBJECT

public:
    // Entries carry their position as item data (0, 1, ...).
    ListCombo(const QString &editText, const QStringList &entries, QWidget *parent = nullptr);

    // The picked entry's position, or -1 while nothing is picked or the edit
    // text no longer matches the picked entry.
    int ListIndex() const;

    void showPopup() override;
    void hidePopup() override;

signals:
    void Click();
    // Raised after Click when the entry was picked from the opened list (by
    // mouse, or the keyboard in it), not stepped to on the closed box.
    void PickedFromOpenList();

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    bool hasFocusWithin() const;

    bool m_listOpen = false; // the list is open, or was until this event
};

} // namespace quorvane
