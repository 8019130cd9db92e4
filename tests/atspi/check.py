"""Drives the guide's real window as a blind or keyboard-only visitor would: through
the AT-SPI tree (what a screen reader reads and presses) and the keyboard (Tab,
Shift+Tab, Return, Escape). Each check starts the guide afresh and waits past the
splash for the English main menu, so no check depends on another.

Run by tools/atspi-check.sh, which provides Xvfb, a private D-Bus session and the
accessibility bus. Prints `PASS name` or `FAIL name: detail` per check, notes indented
under it, and `N passed, M failed` last; exits 1 if any check failed."""

import argparse
import os
import re
import signal
import sys
import traceback

from guide import Guide, inside, wait_for, write_png

CHECK_SECONDS = 60           # the most one check may take, the guide's start included
THAI = re.compile("[\u0e00-\u0e7f]")
LATIN = re.compile("[A-Za-z]")
# The language chooser names each language in that language, on every scene.
LANGUAGE_NAMES = {"English", "Bahasa Melayu", "ไทย"}
# The film's slides' titles on the English main menu.
FILM_TITLES = {"Aiyerweng and Phu Khao Thong", "Aiyerweng", "Phu Khao Thong"}


class Failed(Exception):
    pass


class TookTooLong(Exception):
    pass


def require(problems):
    if problems:
        raise Failed("; ".join(problems))


def line_ends(text):
    crlf = text.count("\r\n")
    cr, lf = text.count("\r") - crlf, text.count("\n") - crlf
    return f"CR LF {crlf}, bare CR {cr}, bare LF {lf}"


def quoted(nodes):
    return ", ".join(repr(n.name) for n in nodes) or "none"


# What the checks share.

def main_menu(guide):
    """Waits past the splash for the English main menu; its shown controls."""
    if not guide.wait_control(lambda c: c.name == "Language", 20):
        raise Failed("no control named 'Language' appeared within 20 s of the start")
    return guide.settled_controls()


def control_named(guide, pattern, timeout=5):
    node = guide.wait_control(lambda c: re.search(pattern, c.name), timeout)
    if not node:
        raise Failed(f"no shown control named like {pattern!r}; shown: {quoted(guide.controls())}")
    return node


def shown_keys(guide):
    return {c.key for c in guide.settled_controls()}


def changes(guide, before, timeout=1.5):
    """Whether the set of shown controls moves away from `before` within `timeout`:
    how a press that acted (a panel, a scene) shows itself."""
    return bool(wait_for(lambda: shown_keys(guide) != before, timeout))


def tab(guide, keys="Tab"):
    """Presses Tab (or `keys`) and returns the control then focused, once focus has
    moved off the one focused before (or after a second, wherever it is)."""
    was = guide.focused()
    guide.key(keys)

    def moved():
        now = guide.focused()
        return now if now and (not was or now.key != was.key) else None
    return wait_for(moved, 1.0) or guide.focused()


def open_panel_by_press(guide, opener):
    guide.press(control_named(guide, opener))


def open_panel_by_keyboard(guide, opener):
    """Tabs to the opener (at most 12 Tabs) and presses Return on it."""
    for _ in range(12):
        focused = tab(guide)
        if focused and re.search(opener, focused.name):
            guide.key("Return")
            return
    raise Failed(f"Tab never reached a control named like {opener!r}")


# The checks: each takes a started guide, notes what it sees, and raises Failed.

def check_tree(guide, note):
    controls = main_menu(guide)
    note(f"window {guide.frame().extents}, title {guide.frame().name!r}")
    note("controls: " + "; ".join(f"{c.role} {c.name!r}" for c in controls))
    problems = [f"{c.name!r} has role {c.role!r}" for c in controls if c.role != "push button"]
    problems += [f"a {c.role} at {c.extents} has no name" for c in controls if not c.name.strip()]
    if not controls:
        problems.append("the main menu exposes no control")
    require(problems)


def check_focus_visible(guide, note):
    main_menu(guide)
    before = guide.shot()
    focused = tab(guide)
    after = guide.shot()
    write_png(os.path.join(guide.out, "focus_before.png"), before)
    write_png(os.path.join(guide.out, "focus_after.png"), after)
    note(f"focused after Tab: {focused.name if focused else None!r}; "
         f"screenshots in {guide.out}/focus_before.png, focus_after.png")
    problems = [] if focused else ["Tab focused no control"]
    if before == after:
        problems.append("the window's pixels are the same before and after Tab: "
                        "the focused control is not drawn any differently")
    require(problems)


def check_tab_order_on_screen(guide, note):
    main_menu(guide)
    window = guide.frame().extents
    order = []
    focused = None
    for _ in range(20):
        focused = tab(guide)
        if not focused or (order and focused.key == order[0].key):
            break
        order.append(focused)
    note("Tab order: " + (quoted(order)))
    problems = [] if order else ["Tab focused no control"]
    problems += [f"{n.name!r} focused at {n.extents}, outside the window {window}"
                 for n in order if not n.extents or not inside(n.extents, window)]
    # Shift+Tab goes back one: from where the cycle closed, to the control before it.
    if len(order) > 1 and focused:
        expected = order[-1] if focused.key == order[0].key else order[-2]
        back = tab(guide, "shift+Tab")
        if not back or back.key != expected.key:
            problems.append(f"Shift+Tab from {focused.name!r} went to "
                            f"{back.name if back else None!r}, not {expected.name!r}")
    require(problems)


# A panel over the main menu: how it is opened and the control that opens it.
PANELS = {
    "language": (open_panel_by_press, "^Language$"),
    "video": (open_panel_by_keyboard, "video"),
}


def check_overlay_modal(guide, note, panel):
    opens, opener = PANELS[panel]
    covered = main_menu(guide)
    opens(guide, opener)
    covered_keys = {c.key for c in covered}
    if not wait_for(lambda: shown_keys(guide) - covered_keys, 5):
        raise Failed(f"the {panel} panel did not open")
    inside_panel = [c for c in guide.settled_controls() if c.key not in covered_keys]
    note(f"panel controls: {quoted(inside_panel)}")
    panel_keys = {c.key for c in inside_panel}

    problems = []
    visited = [tab(guide) for _ in range(12)]
    escaped = [n for n in visited if n and n.key not in panel_keys]
    note("focus on Tab: " + ", ".join(repr(n.name) if n else "none" for n in visited))
    if escaped:
        once = {n.key: n for n in escaped}.values()
        problems.append(f"Tab left the panel for {quoted(once)}")
    elif not any(visited):
        problems.append("Tab focused nothing in the panel")

    still_shown = [c for c in guide.controls() if c.key in covered_keys]
    if still_shown:
        problems.append(f"covered controls still showing: {quoted(still_shown)}")
    target = next((c for c in still_shown if not re.search(opener, c.name)), None)
    if target:
        before = shown_keys(guide)
        guide.press(target)
        if changes(guide, before):
            problems.append(f"pressing the covered {target.name!r} acted")
    require(problems)


def hidden_controls(guide):
    return [n for n in guide.nodes() if n.is_control and not n.showing]


def check_hidden_inert(guide, note):
    english = sorted(c.name for c in main_menu(guide))
    names = [n.name for n in hidden_controls(guide)]
    note(f"hidden controls exposed: {', '.join(map(repr, names)) or 'none'}")
    acted = []
    for position, name in enumerate(names):
        # Read afresh each time: a press that acted may have built the scene anew.
        hidden = hidden_controls(guide)
        if position >= len(hidden) or hidden[position].name != name:
            break
        before = shown_keys(guide)
        guide.press(hidden[position])
        if not changes(guide, before):
            continue
        now = sorted(c.name for c in guide.controls())
        if now != english:
            acted.append(f"{name!r} changed the shown controls to {now}")
            break
        acted.append(f"{name!r} built the main menu anew")
    if acted:
        raise Failed("pressing hidden controls acted: " + "; ".join(acted))


def check_focus_into_scene(guide, note):
    main_menu(guide)
    title = guide.frame().name
    guide.key("Tab")            # the window holds the keyboard, as while a visitor uses it
    guide.press(control_named(guide, "^Aiyerweng"))
    if not guide.wait_control(lambda c: c.name == "Nature", 5):
        raise Failed("pressing 'Aiyerweng' did not open its area menu")
    focused = wait_for(guide.focused, 2.0)
    new_title = guide.frame().name
    note(f"focused on the area menu: {focused.name if focused else None!r}; "
         f"title {title!r} -> {new_title!r}")
    problems = [] if focused else ["no control of the area menu holds focus 2 s after it opened"]
    if new_title == title:
        problems.append(f"the window title stays {title!r}")
    require(problems)


def check_escape_stays(guide, note):
    main_menu(guide)
    if not tab(guide):
        raise Failed("Tab focused nothing, so the keyboard's reach could not be confirmed")
    guide.key("Escape")
    if wait_for(lambda: not guide.alive(), 1.0):
        raise Failed(f"the guide quit on Escape (exit status {guide.process.returncode})")


def check_texts(guide, note):
    main_menu(guide)
    guide.press(control_named(guide, "^Aiyerweng"))
    guide.press(control_named(guide, "^Nature$"))
    heading = wait_for(lambda: next((i for i, n in enumerate(guide.nodes())
                                     if n.showing and n.name == "Topics"), None), 5)
    if heading is None:
        raise Failed("the Nature page shows no 'Topics' list")
    topic = next((n for n in guide.nodes()[heading:] if n.is_control and n.showing), None)
    if not topic:
        raise Failed("the Nature page's topic list shows no topic")
    before = {n.key for n in guide.nodes() if n.showing}
    guide.press(topic)
    texts = wait_for(lambda: [n for n in guide.nodes() if n.showing and n.key not in before
                              and n.role in ("label", "heading", "paragraph")], 5)
    if not texts:
        raise Failed(f"pressing the topic {topic.name!r} showed no new text")
    problems = []
    for node in texts:
        what = f"{node.role} {node.name[:30]!r}"
        if not node.name.strip():
            problems.append(f"a {node.role} at {node.extents} has an empty name")
        if "\r" in node.name:
            problems.append(f"{what}: the name holds raw carriage returns ({line_ends(node.name)})")
        # Qt 6.4 fills the Text interface only for editable text, so the guide's texts
        # (paragraphs and headings) offer none and are read by their names, which must
        # then hold the whole text. Noted, so that a Qt that offers it shows here.
        if "Text" not in node.interfaces:
            note(f"{what}: name {len(node.name)} characters ({line_ends(node.name)}); "
                 "no Text interface")
            continue
        text = node.acc.queryText()
        count, content = text.characterCount, text.getText(0, -1)
        note(f"{what}: name {len(node.name)} characters ({line_ends(node.name)}); "
             f"Text interface {count} characters ({line_ends(content)}), {content[:30]!r}")
        if count == 0:
            problems.append(f"{what}: the Text interface holds no characters")
        if "\r" in content:
            problems.append(f"{what}: the Text interface holds raw carriage returns")
    require(problems)


# Each language's main menu: how it is reached and the letters its names must not hold.
LANGUAGES = {
    "en": (None, THAI, "Thai script"),
    "my": ("Bahasa Melayu", THAI, "Thai script"),
    "th": ("ไทย", LATIN, "Latin letters"),
}


def check_names_language(guide, note, language):
    chooser_name, foreign, what = LANGUAGES[language]
    main_menu(guide)
    if chooser_name:
        guide.press(control_named(guide, "^Language$"))
        guide.press(control_named(guide, f"^{chooser_name}$"))
        def other_menu():
            names = [c.name for c in guide.controls()]
            return names and "Language" not in names
        if not wait_for(other_menu, 5):
            raise Failed(f"choosing {chooser_name!r} did not bring its main menu")
    frame = guide.frame()
    named = [frame] + [n for n in guide.nodes() if n.name]
    wrong = [n for n in named if foreign.search(n.name) and
             not (n.role == "push button" and n.name in LANGUAGE_NAMES)]
    note(f"{len(named)} names read, among them {quoted(named[:6])}")
    if wrong:
        raise Failed(f"{what} in " + "; ".join(f"{n.role} {n.name!r}" for n in wrong))


def check_page_roles(guide, note):
    """A category page as a screen reader walks it: its lists, the place of each item
    in them, returns that say where they go, no two controls of one name, names in the
    page's language only, texts not offered as focusable, and a picture that opens as a
    dialog, its caption read once."""
    main_menu(guide)
    guide.press(control_named(guide, "^Aiyerweng"))
    guide.press(control_named(guide, "^Nature$"))
    control_named(guide, "^Back to Aiyerweng$")
    nodes = [n for n in guide.nodes() if n.showing]
    problems = []
    for name in ("Topics", "Pictures"):
        if not any(n.role == "list" and n.name == name for n in nodes):
            problems.append(f"no list named {name!r}")
    items = [n for n in nodes if n.is_control and (n.acc.description or "")]
    positions = [n.acc.description for n in items]
    note(f"{len(items)} controls with a position, e.g. {positions[:3]}")
    if not any(re.fullmatch(r"1 of \d+", p) for p in positions):
        problems.append("no list item says where it stands ('1 of N')")
    names = [n.name for n in nodes if n.is_control]
    repeated = sorted({name for name in names if names.count(name) > 1})
    if repeated:
        problems.append(f"controls of the same name: {repeated[:3]}")
    pictures = [n for n in nodes if n.is_control and n.name.startswith("Picture: ")]
    if not pictures:
        problems.append("no gallery picture named 'Picture: …'")
    note(f"pictures {quoted(pictures[:2])}")
    thai = [n.name for n in nodes if n.name and THAI.search(n.name)]
    if thai:
        problems.append(f"Thai script in English names: {thai[:3]}")
    focusable = [f"{n.role} {n.name[:20]!r}" for n in nodes
                 if n.role in ("label", "heading", "paragraph") and "focusable" in n.states]
    if focusable:
        problems.append(f"texts offered as focusable, which no key reaches: {focusable[:3]}")
    if pictures:
        guide.press(pictures[0])
        dialog = wait_for(lambda: next((n for n in guide.nodes()
                                        if n.showing and n.role == "dialog"), None), 3)
        if not dialog:
            problems.append("the opened picture is no dialog")
        else:
            note(f"dialog {dialog.name!r}")
            captions = [n.name for n in guide.nodes()
                        if n.showing and n.role == "paragraph" and ", 1 of " in n.name]
            if len(captions) != 1:
                problems.append(f"the picture's caption is read {len(captions)} times")
    require(problems)


def check_listen(guide, note):
    """A topic read aloud, as a screen reader meets it: its Listen control is a button
    named in the page's language, the reader's press starts the guide's voice (the
    control is then named for stopping it), and the guide's voice makes way for the
    screen reader once focus moves on. Needs the speech server of atspi-check.sh, whose
    readings last a few seconds."""
    main_menu(guide)
    guide.press(control_named(guide, "^ภาษา$|^Language$"))
    guide.press(control_named(guide, "^ไทย$"))
    guide.press(control_named(guide, "^อัยเยอร์เวง"))
    guide.press(control_named(guide, "^ธรรมชาติ$"))
    guide.press(control_named(guide, "^ป่าฮาลาบาลา$"))
    listen = control_named(guide, "^ฟังเสียงอ่านหัวข้อนี้$")
    note(f"{listen.role} {listen.name!r}, {'focusable' if 'focusable' in listen.states else 'not focusable'}")
    problems = []
    if listen.role != "push button" or "focusable" not in listen.states:
        problems.append(f"the Listen control is a {listen.role}, {sorted(listen.states)}")
    guide.press(listen)
    stop = guide.wait_control(lambda c: c.name == "หยุดเสียงอ่าน", 10)
    if not stop:
        require(problems + ["pressing Listen did not start the voice: no 'หยุดเสียงอ่าน' control"])
    note("pressed: reading, the control is named 'หยุดเสียงอ่าน'")
    tab(guide)
    if not guide.wait_control(lambda c: c.name == "ฟังเสียงอ่านหัวข้อนี้", 2):
        problems.append("the guide's voice went on after focus moved, over the screen reader")
    else:
        note("focus moved on: the voice stopped")
    require(problems)


def check_search(guide, note):
    """The search as a screen reader and a keyboard meet it: the Search control opens a
    panel whose focused field is an editable text named "Search"; a word typed on the
    keyboard lists its topics (a list, their count said in a status line); pressing a
    result opens its topic; Escape returns to the results with the word still in the
    field."""
    main_menu(guide)
    guide.press(control_named(guide, "^Search$"))
    field = wait_for(lambda: next((n for n in guide.nodes()
                                   if n.name == "Search" and "editable" in n.states
                                   and n.showing), None), 5)
    if field is None:
        raise Failed("no shown editable text named 'Search' once the panel opened")
    note(f"{field.role} {field.name!r}, {'focused' if field.focused else 'not focused'}")
    problems = [] if field.focused else ["the field does not have focus as the panel opens"]
    guide.type("waterfall")
    result = guide.wait_control(lambda c: c.name == "Chaloemprakiat Waterfall", 5)
    if result is None:
        require(problems + ["typing 'waterfall' listed no 'Chaloemprakiat Waterfall'"])
    nodes = guide.nodes()
    lists = [n for n in nodes if n.role == "list" and n.showing]
    status = [n for n in nodes if n.role == "status bar" and n.showing]
    note(f"lists: {quoted(lists)}; status: {quoted(status)}")
    if not lists:
        problems.append("the results are not a list")
    if not any(n.name == "3 topics found" for n in status):
        problems.append(f"the count is not said as '3 topics found': {quoted(status)}")
    guide.press(result)
    if not guide.wait_control(lambda c: c.name == "Listen to this topic", 5):
        require(problems + ["pressing the result did not open its topic"])
    note("pressed the result: its topic is open")
    guide.key("Escape")
    if not guide.wait_control(lambda c: c.name == "Chaloemprakiat Waterfall", 5):
        require(problems + ["Escape on the topic did not return to the results"])
    again = next((n for n in guide.nodes() if n.name == "Search" and "editable" in n.states),
                 None)
    text = again.acc.queryText().getText(0, -1) if again is not None else None
    note(f"Escape: back at the results, the field holds {text!r}")
    if text != "waterfall":
        problems.append(f"the field holds {text!r} on the way back, not 'waterfall'")
    require(problems)


def check_search_visitor_words(guide, note):
    """The search in a visitor's own words, as a screen reader meets it: a typo typed on
    the keyboard ("resturant") lists the Restaurants under a line saying what was
    searched, and pressing the first opens its topic; "Results" there returns to the
    results; the field's clear control, named so, empties it; a traveller's word
    ("lodging") lists Accommodation, which opens."""
    main_menu(guide)
    guide.press(control_named(guide, "^Search$"))
    field = wait_for(lambda: next((n for n in guide.nodes()
                                   if n.name == "Search" and "editable" in n.states
                                   and n.showing), None), 5)
    if field is None:
        raise Failed("no shown editable text named 'Search' once the panel opened")
    problems = []
    guide.type("resturant")
    result = guide.wait_control(lambda c: c.name == "Restaurants", 5)
    if result is None:
        require(["typing 'resturant' listed no 'Restaurants'"])
    said = [n.name for n in guide.nodes() if n.showing and n.name.startswith("Showing results for")]
    note(f"typed 'resturant': {said}")
    if said != ["Showing results for “restaurant”"]:
        problems.append(f"the correction is not said as 'Showing results for “restaurant”': {said}")
    guide.press(result)
    back = guide.wait_control(lambda c: c.name == "Results", 5)
    if back is None or not guide.wait_control(lambda c: c.name == "Listen to this topic", 5):
        require(problems + ["pressing the result did not open its topic with 'Results'"])
    note("pressed the result: its topic is open, with 'Results'")
    guide.press(back)
    if not guide.wait_control(lambda c: c.name == "Restaurants", 5):
        require(problems + ["'Results' did not return to the results"])
    clear = guide.wait_control(lambda c: c.name == "Clear the search", 5)
    if clear is None:
        require(problems + ["no control named 'Clear the search' by the field"])
    guide.press(clear)
    if wait_for(lambda: not any(c.name == "Restaurants" for c in guide.controls()), 5) is None:
        problems.append("'Clear the search' left the results listed")
    note("pressed 'Clear the search': the results are gone")
    field = next((n for n in guide.nodes() if n.name == "Search" and "editable" in n.states), None)
    if field is not None and not field.focused:
        problems.append("the field lost its focus to the clear control")
    guide.type("lodging")
    result = guide.wait_control(lambda c: c.name == "Accommodation", 5)
    if result is None:
        require(problems + ["typing 'lodging' listed no 'Accommodation'"])
    guide.press(result)
    if not guide.wait_control(lambda c: c.name == "Listen to this topic", 5):
        problems.append("pressing 'Accommodation' did not open its topic")
    else:
        note("typed 'lodging', pressed 'Accommodation': its topic is open")
def check_film(guide, note):
    """The film's player as a screen reader meets it: play and pause is a button named for
    what it does, which its press turns; the position is a slider in seconds that the
    Value interface sets; full screen is a button, and Escape leaves full screen before
    it closes the panel. The film itself is named by the title of the slide it shows, in
    the dips to black between slides too, where no title is drawn."""
    main_menu(guide)
    guide.press(control_named(guide, "^Watch the video$"))
    play = control_named(guide, "^(Pause|Play|Play again)$", 10)
    note(f"{play.role} {play.name!r}")
    problems = [] if play.role == "push button" else [f"play and pause is a {play.role}"]
    film = wait_for(lambda: next((n for n in guide.nodes()
                                  if n.role == "animation" and n.showing), None), 5)
    if film is None:
        problems.append("the film is no shown animation")
    else:
        note(f"film {film.name!r}: {film.acc.description!r}")
        if film.name not in FILM_TITLES:
            problems.append(f"the film is named {film.name!r}, no slide's title")
    guide.press(play)
    turned = "^(Play|Play again)$" if play.name == "Pause" else "^Pause$"
    if not guide.wait_control(lambda c: re.search(turned, c.name), 5):
        problems.append(f"pressing {play.name!r} left no control named like {turned!r}")
    slider = wait_for(lambda: next((n for n in guide.nodes()
                                    if n.role == "slider" and n.showing), None), 5)
    if slider is None:
        require(problems + ["the film's position is no shown slider"])
    value = slider.acc.queryValue()
    note(f"slider {slider.name!r}: {value.currentValue} of {value.maximumValue} s")
    if value.maximumValue <= 0:
        problems.append("the slider's maximum is not the film's length")
    else:
        value.currentValue = min(6.0, value.maximumValue)
        if not wait_for(lambda: abs(slider.acc.queryValue().currentValue - 6.0) < 1.0, 5):
            problems.append("setting the slider's value did not move the film")
        # Paused in the dip to black after the first slide, where no title is drawn.
        paused = guide.wait_control(lambda c: re.search("^(Play|Play again)$", c.name), 1)
        value.currentValue = 4.0
        if film and paused and wait_for(
                lambda: abs(slider.acc.queryValue().currentValue - 4.0) < 0.1, 5):
            drawn = [n for n in guide.nodes() if n.showing and n.role == "heading"
                     and n.name in FILM_TITLES]
            name = film.acc.name
            note(f"at 4 s: film {name!r}, titles drawn: {quoted(drawn)}")
            if name not in FILM_TITLES:
                problems.append(f"in the dip to black the film is named {name!r}")
    guide.press(control_named(guide, "^Full screen$"))
    if not guide.wait_control(lambda c: c.name == "Leave full screen", 5):
        problems.append("the Full screen button did not turn into Leave full screen")
    guide.key("Escape")
    if not guide.wait_control(lambda c: c.name == "Full screen", 5):
        problems.append("Escape did not leave full screen")
    elif not guide.wait_control(lambda c: c.name == "Close", 2):
        problems.append("Escape left full screen and the panel with it")
    else:
        note("Escape left full screen, the panel still open")
    require(problems)


CHECKS = [
    ("tree", check_tree, {}),
    ("focus_visible", check_focus_visible, {}),
    ("tab_order_on_screen", check_tab_order_on_screen, {}),
    ("overlay_modal_language", check_overlay_modal, {"panel": "language"}),
    ("overlay_modal_video", check_overlay_modal, {"panel": "video"}),
    ("hidden_inert", check_hidden_inert, {}),
    ("focus_into_scene", check_focus_into_scene, {}),
    ("escape_stays", check_escape_stays, {}),
    ("texts", check_texts, {}),
    ("page_roles", check_page_roles, {}),
    ("listen", check_listen, {}),
    ("film", check_film, {}),
    ("search", check_search, {}),
    ("search_visitor_words", check_search_visitor_words, {}),
    ("names_language_en", check_names_language, {"language": "en"}),
    ("names_language_my", check_names_language, {"language": "my"}),
    ("names_language_th", check_names_language, {"language": "th"}),
]


def on_alarm(signum, frame):
    raise TookTooLong()


def run(name, function, arguments, options):
    """Runs one check on a fresh guide; prints its notes and its line; True if it passed."""
    notes = []
    signal.alarm(CHECK_SECONDS)
    try:
        with Guide(options.guide, options.fbdir, options.out, name) as guide:
            function(guide, notes.append, **arguments)
        result = None
    except Failed as failure:
        result = str(failure)
    except TookTooLong:
        result = f"no result within {CHECK_SECONDS} s"
    except Exception as error:          # a fault of the harness or of the bus: still a line
        traceback.print_exc(file=sys.stderr)
        where = traceback.extract_tb(error.__traceback__)[-1]
        result = (f"{type(error).__name__}: {error} "
                  f"({os.path.basename(where.filename)} line {where.lineno})")
    finally:
        signal.alarm(0)
    print(f"PASS {name}" if result is None else f"FAIL {name}: {result}")
    for text in notes:
        print(f"    {text}")
    sys.stdout.flush()
    return result is None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--guide", required=True, help="the guide's binary")
    parser.add_argument("--fbdir", required=True, help="Xvfb's -fbdir folder")
    parser.add_argument("--out", required=True, help="folder for screenshots and the guide's logs")
    parser.add_argument("only", nargs="*", help="names of the checks to run (all if none)")
    options = parser.parse_args()
    os.makedirs(options.out, exist_ok=True)
    signal.signal(signal.SIGALRM, on_alarm)
    chosen = [c for c in CHECKS if not options.only or c[0] in options.only]
    passed = [run(*check, options) for check in chosen]
    print(f"{passed.count(True)} passed, {passed.count(False)} failed")
    return 0 if all(passed) else 1


if __name__ == "__main__":
    sys.exit(main())
