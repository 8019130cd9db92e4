#!/usr/bin/env python3
"""The package's own texts say what the guide says on screen, in each language.

The desktop entry's and the metainfo's name and summary are the guide's title and
tagline as scenes/components/Lang.qml gives them; their keywords, the same in both,
hold the two areas' names as Lang.qml writes them; the metainfo's description has
paragraphs in every language of the guide, each language's naming both areas.
`package_texts_check.py SOURCE_DIR`; prints each disagreement and fails on any.
"""
import re
import sys
import xml.etree.ElementTree as ET

XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
# Lang.qml's tables and the locale the package's files give each.
TABLES = {"en": "", "my": "ms", "th": "th"}


def lang_strings(path):
    """Each table's plain string properties, by table."""
    text = open(path, encoding="utf-8").read()
    starts = [(m.start(), m.group(1)) for m in
              re.finditer(r"readonly property LangTable (\w+): LangTable \{", text)]
    tables = {}
    for i, (at, name) in enumerate(starts):
        end = starts[i + 1][0] if i + 1 < len(starts) else len(text)
        tables[name] = dict(re.findall(r'^\s{8}(\w+): "([^"]*)"$', text[at:end], re.M))
    return tables


def desktop_entries(path):
    entries = {}
    for line in open(path, encoding="utf-8").read().splitlines():
        m = re.fullmatch(r"(\w+)(?:\[(\w+)\])?=(.*)", line)
        if m:
            entries[(m.group(1), m.group(2) or "")] = m.group(3)
    return entries


def by_lang(elements):
    out = {}
    for e in elements:
        out.setdefault(e.get(XML_LANG, ""), []).append(" ".join("".join(e.itertext()).split()))
    return out


def main(root):
    faults = []
    tables = lang_strings(f"{root}/scenes/components/Lang.qml")
    desktop = desktop_entries(f"{root}/linux/aiyerweng-guide.desktop")
    meta = ET.parse(f"{root}/linux/aiyerweng-guide.metainfo.xml").getroot()
    names = by_lang(meta.findall("name"))
    summaries = by_lang(meta.findall("summary"))
    keywords = by_lang(meta.findall("keywords/keyword"))
    paragraphs = by_lang(meta.findall("description/p"))
    for table, locale in TABLES.items():
        lang = tables.get(table, {})
        where = f"[{locale or 'en'}]"
        for key, entry, element, found in (("guideTitle", "Name", "name", names),
                                           ("tagline", "Comment", "summary", summaries)):
            want = lang.get(key)
            if want is None:
                faults.append(f"Lang.qml {table} has no {key}")
                continue
            if desktop.get((entry, locale)) != want:
                faults.append(f"desktop {entry}{where} is {desktop.get((entry, locale))!r}, "
                              f"Lang.qml {key} {want!r}")
            if found.get(locale) != [want]:
                faults.append(f"metainfo {element}{where} is {found.get(locale)!r}, "
                              f"Lang.qml {key} {want!r}")
        words = [w for w in desktop.get(("Keywords", locale), "").split(";") if w]
        if keywords.get(locale, []) != words:
            faults.append(f"metainfo keywords{where} {keywords.get(locale)!r} are not the "
                          f"desktop entry's {words!r}")
        described = " ".join(paragraphs.get(locale, []))
        for area in ("ai", "phu"):
            if lang.get(area) not in words:
                faults.append(f"keywords{where} lack the area {lang.get(area)!r}")
            if lang.get(area) not in described:
                faults.append(f"description{where} does not name the area {lang.get(area)!r}")
    for locale, found in paragraphs.items():
        if len(found) != len(paragraphs.get("", [])):
            faults.append(f"description[{locale or 'en'}] has {len(found)} paragraphs, "
                          f"English {len(paragraphs.get('', []))}")
    for fault in faults:
        print("package texts:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
