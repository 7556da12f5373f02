// The window's shortcuts as data: one row per key or pair of keys, giving
// what they do and the help window's line for them. The window binds its
// keys from this table and the help (F1) lists them from it, so the two
// cannot drift apart; README.md and the manual page name every key of it (a
// test reads them). Adding a key is a row here and its help texts in the
// translations.
#pragma once

#include <QKeyCombination>
#include <QKeySequence>
#include <QList>
#include <QtGlobal>

namespace quorvane {

// What a shortcut does in the window (Form1 carries each out).
enum class WindowAction { ToggleLoupe, ZoomIn, ZoomOut, DesignedSize, FitToScreen, AnotherSample, Help };

struct ShortcutRow {
    // The keys, either of which does the action; Key_unknown in the second
    // place where there is one key.
    QKeyCombination keys[2];
    WindowAction action;
    // The help's line: the keys as the help names them (a key that would
    // read as a sign is spelled out, as the help shows no formula) and what
    // they do. Translated in the help window's context.
    const char *helpKeys;
    const char *helpText;
};

inline constexpr ShortcutRow kShortcuts[] = {
    {.keys = {Qt::Key_M}, .action = WindowAction::ToggleLoupe,
     .helpKeys = QT_TRANSLATE_NOOP("quorvane::HelpWindow", "M"),
     .helpText = QT_TRANSLATE_NOOP("quorvane::HelpWindow", "show or hide the loupe (outside the lists)")},
    // M types into a list that has the keyboard; F2 shows the loupe there too.
    {.keys = {Qt::Key_F2}, .action = WindowAction::ToggleLoupe,
     .helpKeys = QT_TRANSLATE_NOOP("quorvane::HelpWindow", "F2"),
     .helpText = QT_TRANSLATE_NOOP("quorvane::HelpWindow", "show or hide the loupe, wherever the keyboard is")},
    // Ctrl+= too: on many keyboards + is Shift and =.
    {.keys = {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal}, .action = WindowAction::ZoomIn,
     .helpKeys = QT_TRANSLATE_NOOP("quorvane::HelpWindow", "Ctrl+Plus or Ctrl+Equals"),
     .helpText = QT_TRANSLATE_NOOP("quorvane::HelpWindow", "make everything larger, for a room")},
    {.keys = {Qt::CTRL | Qt::Key_Minus}, .action = WindowAction::ZoomOut,
     .helpKeys = QT_TRANSLATE_NOOP("quorvane::HelpWindow", "Ctrl+Minus"),
     .helpText = QT_TRANSLATE_NOOP("quorvane::HelpWindow", "make everything smaller")},
    {.keys = {Qt::CTRL | Qt::Key_0}, .action = WindowAction::DesignedSize,
     .helpKeys = QT_TRANSLATE_NOOP("quorvane::HelpWindow", "Ctrl+0"),
     .helpText = QT_TRANSLATE_NOOP("quorvane::HelpWindow", "back to the designed size")},
    {.keys = {Qt::Key_F11}, .action = WindowAction::FitToScreen,
     .helpKeys = QT_TRANSLATE_NOOP("quorvane::HelpWindow", "F11"),
     .helpText = QT_TRANSLATE_NOOP("quorvane::HelpWindow", "fit the window's contents to the screen")},
    {.keys = {Qt::CTRL | Qt::Key_N}, .action = WindowAction::AnotherSample,
     .helpKeys = QT_TRANSLATE_NOOP("quorvane::HelpWindow", "Ctrl+N"),
     .helpText = QT_TRANSLATE_NOOP("quorvane::HelpWindow", "measure another sample: type the code your teacher gave you")},
    {.keys = {Qt::Key_F1}, .action = WindowAction::Help,
     .helpKeys = QT_TRANSLATE_NOOP("quorvane::HelpWindow", "F1"),
     .helpText = QT_TRANSLATE_NOOP("quorvane::HelpWindow", "this help")},
};

// A row's keys, as Qt binds them.
QList<QKeySequence> KeySequences(const ShortcutRow &row);

} // namespace quorvane
