/*
 * Turns a shortcut row into Qt key sequences, skipping a Key_unknown slot left empty.
 */
#include "shortcut_table.h"

namespace quorvane {

QList<QKeySequence> KeySequences(const ShortcutRow &row)
{
    QList<QKeySequence> keys;
    for (QKeyCombination key : row.keys) {
        if (key.key() != Qt::Key_unknown)
            keys << QKeySequence(key);
    }
    return keys;
}

} // namespace quorvane
