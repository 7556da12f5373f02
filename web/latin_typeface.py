#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: latin_typeface.py SOURCE OUTPUT
#
# Makes the page's own copy of a Liberation Sans face: only the characters
# that the window's Latin-script languages, its symbols and a code typed by
# hand can hold (the whole of Liberation Sans is twice as large, packed, for
# the page to load), with its outlines, hinting and layout tables as they
# are, so that the window's texts are laid out and drawn as with the whole
# face. Hindi and Chinese have typefaces of their own.
#
# Liberation is a Reserved Font Name under the SIL Open Font License, which
# a changed copy may not carry: the copy is named Quorvane Sans, and keeps
# the copyright and licence of the face it came from.
#
# Debian's python3, for which the fonttools package installs.
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = 'Quorvane Sans'

# Latin with its supplements and extensions (the window's Western and
# Central European languages), Greek, Cyrillic (a letter typed on such a
# keyboard shows where a refusal names it), punctuation, sub- and
# superscripts, currency, letterlike symbols, arrows, mathematical
# operators, geometric shapes, and the replacement character.
CHARACTERS = [
    (0x0020, 0x007E), (0x00A0, 0x024F), (0x0370, 0x03FF), (0x0400, 0x04FF),
    (0x2000, 0x206F), (0x2070, 0x209F), (0x20A0, 0x20CF), (0x2100, 0x214F),
    (0x2190, 0x21FF), (0x2200, 0x22FF), (0x25A0, 0x25FF), (0xFFFD, 0xFFFD),
]

# The name table's entries that name the face, and those that a changed
# copy leaves out: the trademark of the reserved name, its makers and their
# links, and the typographic family names, which name the source.
FAMILY_NAME, STYLE_NAME, UNIQUE_ID, FULL_NAME, VERSION, POSTSCRIPT_NAME = 1, 2, 3, 4, 5, 6
LEFT_OUT = {7, 8, 9, 11, 12, 16, 17}


def main(source, output):
    options = subset.Options()
    options.layout_features = ['*']
    options.name_IDs = ['*']
    options.name_languages = ['*']
    options.hinting = True
    options.notdef_outline = True
    options.glyph_names = True
    options.legacy_kern = True
    face = TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[code for first, last in CHARACTERS for code in range(first, last + 1)])
    subsetter.subset(face)

    names = face['name']
    style = names.getDebugName(STYLE_NAME)
    postscript = f"{FAMILY.replace(' ', '')}-{style.replace(' ', '')}"
    names.names = [record for record in names.names if record.nameID not in LEFT_OUT]
    for name_id, text in ((FAMILY_NAME, FAMILY), (FULL_NAME, f'{FAMILY} {style}'),
                          (UNIQUE_ID, f'{postscript} {names.getDebugName(VERSION)}'),
                          (POSTSCRIPT_NAME, postscript)):
        names.removeNames(nameID=name_id)
        names.setName(text, name_id, 3, 1, 0x409)
        names.setName(text, name_id, 1, 0, 0)
    face.save(output)


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit('usage: latin_typeface.py SOURCE OUTPUT')
    main(*sys.argv[1:])
