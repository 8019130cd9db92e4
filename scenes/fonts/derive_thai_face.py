#!/usr/bin/python3
"""Writes Guide Sans Thai: Noto Sans Thai drawn larger by FACTOR at the same pixel size.

Noto Sans Thai's consonants stand 548 to 558 units high in its 1000-unit em, about the
height of Noto Sans's x-height (536), and Thai, with its loops and marks, reads smaller
than Latin text at that height. The derived face keeps every outline and hint in font
units and shrinks the em instead (unitsPerEm 1000 / FACTOR), so that the glyphs grow by
FACTOR; its line spacing (the ascender, descender and line gap of the hhea and OS/2
tables, the Windows ones included, which are the ones Qt sets lines by) is scaled back,
so that a Thai line stays as high as in Noto Sans Thai and no layout grows for it. The
face is renamed, as the SIL Open Font License asks of a modified version.

usage: derive_thai_face.py FACTOR SOURCE.ttf TARGET.ttf
"""
import sys

from fontTools.ttLib import TTFont

FAMILY = "Guide Sans Thai"


def main(factor: float, source: str, target: str) -> None:
    font = TTFont(source)
    head = font["head"]
    head.unitsPerEm = round(head.unitsPerEm / factor)
    hhea = font["hhea"]
    hhea.ascent, hhea.descent, hhea.lineGap = (
        round(v / factor) for v in (hhea.ascent, hhea.descent, hhea.lineGap))
    os2 = font["OS/2"]
    os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap = (
        round(v / factor) for v in (os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap))
    os2.usWinAscent, os2.usWinDescent = (
        round(v / factor) for v in (os2.usWinAscent, os2.usWinDescent))
    names = font["name"]
    style = names.getDebugName(2) or "Regular"
    postscript = FAMILY.replace(" ", "") + "-" + style.replace(" ", "")
    version = (names.getDebugName(5) or "").split(";")[0]
    for record in names.names:
        if record.nameID in (1, 16):
            record.string = FAMILY
        elif record.nameID == 3:
            record.string = f"{version};{postscript}"
        elif record.nameID == 4:
            record.string = f"{FAMILY} {style}" if style != "Regular" else FAMILY
        elif record.nameID == 6:
            record.string = postscript
    font.save(target)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(float(sys.argv[1]), sys.argv[2], sys.argv[3])
