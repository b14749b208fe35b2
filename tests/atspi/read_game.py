"""Reads the game through AT-SPI as a screen reader does, and plays a little.

The expectations come from the content's sources, not from the game: the
first story's fields from its .story file, the answer buttons' names from
the rule pages' {button} lines.
"""
import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

APP_NAME = "inkwarden-a11y-probe"
# The category bar's faces by the digit of an answer code.
CATEGORY_BUTTONS = {"1": "Capitals", "2": "Fix Content", "3": "Grammar", "4": "Usage",
                    "5": "Punctuation", "6": "Vocab/Spell"}
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, flush=True)
    return condition


# --- the sources -----------------------------------------------------------

def top_level_brackets(text):
    """The story's fields: (wrong, right, code, flags, inner) per outer bracket."""
    out, depth, start = [], 0, 0
    for i, c in enumerate(text):
        if c == "[":
            if depth == 0:
                start = i
            depth += 1
        elif c == "]":
            depth -= 1
            if depth == 0:
                out.append(parse_field(text[start + 1:i]))
    return out


def parse_field(body):
    inner = None
    m = re.search(r"\[(.*)\]", body, re.S)
    if m:
        inner = parse_field(m.group(1))
        body = body[:m.start()] + "\0" + body[m.end():]
    wrong, rest = body.split("->", 1)
    parts = [p.strip() for p in rest.split("|")]
    right, code, flags = parts[0], parts[1], parts[2:]
    wrong = " ".join(wrong.split())
    if inner:
        wrong = wrong.replace("\0", inner["wrong"])
    return {"wrong": " ".join(wrong.split()), "right": " ".join(right.split()),
            "code": code,
            "beginning": not code.startswith("2.") and
            not any("not at Beginning" in f for f in flags),
            "inner": inner}


def first_story(source):
    catalogue = open(os.path.join(source, "Items", "game.dat"), encoding="cp1252").read()
    stem = catalogue.splitlines()[3].strip().rstrip(".")
    text = open(os.path.join(source, "Items-src", "stories", stem + ".story"),
                encoding="cp1252").read()
    body = "\n".join(l for l in text.splitlines()
                     if not l.startswith("//") and not re.match(r"^\w+:", l))
    title = re.search(r"^Title: (.*)$", text, re.M).group(1).strip()
    return title, top_level_brackets(body)


def page_buttons(source, page):
    """'Rule 1.2: Names of people and pets' per {button} of a rule page."""
    names = []
    text = open(os.path.join(source, "Items-src", "guide", page + ".page"),
                encoding="cp1252").read()
    for m in re.finditer(r"\{button ([^}]+)\}\s*(\{\w+: ([^}]*)\}|([^{\n]*))", text):
        words = " ".join((m.group(3) if m.group(3) is not None else m.group(4)).split())
        words = words[:-1] if words.endswith(".") else words
        names.append("Rule %s: %s" % (m.group(1).strip(), words) if words
                     else "Rule %s" % m.group(1).strip())
    return names


# --- the tree ------------------------------------------------------------

events = []


def on_event(event):
    try:
        name = event.source.name
        told = (event.type.startswith("object:state-changed:showing") and event.detail1 == 1
                and event.source.description == "Announcement")
    except Exception:  # noqa: BLE001 - a source gone before we read it
        name, told = None, False
    events.append(("announcement" if told else event.type, name, event.detail1))


def pump(seconds=0.3, until=None):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        if until and until():
            return True
        time.sleep(0.02)
    return bool(until and until())


def walk(node, depth=0, limit=12):
    if node is None or depth > limit:
        return
    yield node
    try:
        count = node.childCount
    except Exception:  # noqa: BLE001
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:  # noqa: BLE001
            continue
        yield from walk(child, depth + 1, limit)


def find(root, predicate):
    for node in walk(root):
        try:
            if predicate(node):
                return node
        except Exception:  # noqa: BLE001
            continue
    return None


def role(node):
    return node.getRoleName()


def states(node):
    s = node.getState()
    return {n: s.contains(v) for n, v in (("selected", pyatspi.STATE_SELECTED),
                                          ("checked", pyatspi.STATE_CHECKED),
                                          ("focused", pyatspi.STATE_FOCUSED),
                                          ("selectable", pyatspi.STATE_SELECTABLE))}


def press(node):
    action = node.queryAction()
    action.doAction(0)


def announcements_after(count):
    return [n for (t, n, _) in events[count:] if t == "announcement" and n]


def wait_announcement(start, prefix):
    pump(5, until=lambda: any(a.startswith(prefix) for a in announcements_after(start)))
    said = announcements_after(start)
    check(any(a.startswith(prefix) for a in said),
          "announcement starting %r (heard %r)" % (prefix, [a for a in said
                                                            if not a.startswith("Rule ")]))
    return said


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == APP_NAME:
            return app
    return None


def main():
    probe, source = sys.argv[1], sys.argv[2]
    title, fields = first_story(source)
    game = subprocess.Popen([probe, source], stdout=subprocess.PIPE, text=True)
    try:
        if game.stdout.readline().strip() != "ready":
            print("the probe did not start")
            return 1
        for kind in ("object:property-change:accessible-name", "object:state-changed",
                     "focus:"):
            pyatspi.Registry.registerEventListener(on_event, kind)
        app = None
        deadline = time.monotonic() + 20
        while app is None and time.monotonic() < deadline:
            pump(0.2)
            app = find_app()
        if not check(app is not None, "the game is on the AT-SPI bus"):
            return 1
        app.set_cache_mask(Atspi.Cache.NONE)
        if os.environ.get("INKWARDEN_ATSPI_DUMP"):
            for node in walk(app):
                print(role(node), repr(node.name), node.childCount)
        return play(app, title, fields, source)
    finally:
        game.terminate()
        game.wait(10)


def story_window(app, title):
    return find(app, lambda n: role(n) == "text" and n.name.startswith(title))


def guide_page(app):
    return find(app, lambda n: role(n) == "document frame")


def toolbar_button(app, word):
    """A bar's button by its face, while it can be pressed."""
    return find(app, lambda n: role(n) == "push button" and n.name == word and
                n.getState().contains(pyatspi.STATE_SENSITIVE) and
                n.getState().contains(pyatspi.STATE_SHOWING))


def source_pages(source):
    """Every rule page's source by its first heading, with its buttons' names."""
    folder = os.path.join(source, "Items-src", "guide")
    pages = {}
    for name in sorted(os.listdir(folder)):
        if name.endswith(".page"):
            text = open(os.path.join(folder, name), encoding="cp1252").read()
            heading = re.search(r"^# (.*)$", text, re.M)
            if heading:
                pages[" ".join(heading.group(1).split())] = (name, page_buttons(source, name[:-5]))
    return pages


def page_heading(app):
    page = guide_page(app)
    if page is None:
        return None
    for i in range(page.childCount):
        child = page.getChildAtIndex(i)
        if child is not None and role(child) == "heading":
            return child.name
    return None


def crawl_guide(app, source):
    """Follows every link from the index, depth first, and back again."""
    index = toolbar_button(app, "Index")
    if not check(index is not None, "the Index button"):
        return
    press(index)
    pump(2, until=lambda: page_heading(app) is not None)
    seen = {}

    def visit():
        heading = page_heading(app)
        if heading is None or heading in seen:
            return
        page = guide_page(app)
        seen[heading] = [page.getChildAtIndex(i).name for i in range(page.childCount)
                         if role(page.getChildAtIndex(i)) == "push button"]
        # Links to pages only: a picture or a chart opens a window of its own.
        links = [i for i in range(page.childCount) if role(page.getChildAtIndex(i)) == "link"
                 and not page.getChildAtIndex(i).description]
        for i in links:
            press(guide_page(app).getChildAtIndex(i))
            if not pump(1, until=lambda: page_heading(app) not in (heading, None)):
                continue  # a link back to this very page
            visit()
            press(toolbar_button(app, "Back"))
            if not check(pump(2, until=lambda: page_heading(app) == heading),
                         "Back returns to %r" % heading):
                return

    visit()
    for heading, (name, buttons) in source_pages(source).items():
        if not buttons:
            continue
        if check(heading in seen, "the index leads to %s (%r)" % (name, heading)):
            check(seen[heading] == buttons,
                  "the answer buttons of %s by their rules: %r" % (name, seen[heading]))
    print("rule pages read:", len(seen), flush=True)


def answer(app, code):
    """Presses the answer button of the code: on its category's page, or on
    the chart that page links to."""
    press(toolbar_button(app, CATEGORY_BUTTONS[code[0]]))
    pump(0.5)

    def named(n):
        return role(n) == "push button" and (n.name == "Rule " + code or
                                             n.name.startswith("Rule %s:" % code))
    page = guide_page(app)
    button = find(page, named) if page else None
    if button is None and page is not None:
        chart = find(page, lambda n: role(n) == "link" and "chart" in n.name.lower())
        if chart is not None:
            press(chart)
            pump(0.5)
            button = find(app, lambda n: named(n) and
                          n.getState().contains(pyatspi.STATE_SHOWING))
    if button is None:
        return False
    press(button)
    return True


def table_ok(app):
    dialog = find(app, lambda n: role(n) == "dialog" and
                  find(n, lambda b: role(b) == "push button" and b.name == "Instructions"))
    return find(dialog, lambda b: role(b) == "push button" and b.name == "OK" and
                b.getState().contains(pyatspi.STATE_SHOWING)) if dialog else None


def flying_words(app):
    return [(n.name, n.description) for n in walk(app)
            if role(n) == "push button" and n.description in ("spelled right", "misspelled")]


def picture_line(source):
    catalogue = open(os.path.join(source, "Items", "game.dat"), encoding="cp1252").read()
    stem = catalogue.splitlines()[3].strip().rstrip(".")
    text = open(os.path.join(source, "Items-src", "stories", stem + ".story"),
                encoding="cp1252").read()
    return re.search(r"^Picture: (.*)$", text, re.M).group(1).strip()


def play(app, title, fields, source):
    story = story_window(app, title)
    if not check(story is not None, "the story window is a text named by its title"):
        return 1
    text = story.queryText().getText(0, -1)
    check(text.startswith("Max was a small brown dog") or len(text) > 200,
          "the story's whole text is read (%r...)" % text[:40])
    expected = [f for f in fields if f["beginning"]]
    children = [story.getChildAtIndex(i) for i in range(story.childCount)]
    names = [c.name for c in children]
    check(names == [f["wrong"] for f in expected],
          "every field at Beginning, in order: %r" % names)
    for child in children:
        check(child.name in text, "field %r stands in the text" % child.name)
        s = states(child)
        check(s["selectable"] and not s["selected"] and not s["checked"],
              "field %r is selectable, not selected, not corrected: %r" % (child.name, s))
        print("field", repr(child.name), s, flush=True)

    # Select the first field as a click does: it takes the focus.
    first, code = children[0], expected[0]["code"]
    start = len(events)
    press(first)
    pump(3, until=lambda: any(t.startswith("focus") and n == first.name
                              for (t, n, _) in events[start:]))
    check(any(t.startswith("focus") and n == first.name for (t, n, _) in events[start:]),
          "a focus event for the selected field")
    check(states(first)["selected"], "the pressed field is selected")

    # Its category's page, by the category bar.
    button = toolbar_button(app, CATEGORY_BUTTONS[code[0]])
    if not check(button is not None, "a category button for %s" % code):
        return 1
    press(button)
    pump(1)
    page = guide_page(app)
    if not check(page is not None, "the guide page is a document"):
        return 1
    buttons = [page.getChildAtIndex(i) for i in range(page.childCount)]
    buttons = [b for b in buttons if b is not None and role(b) == "push button"]
    want = page_buttons(source, code[0])
    got = [b.name for b in buttons]
    check(got == want, "the answer buttons of page %s by their rules: %r" % (code[0], got))
    kinds = {role(page.getChildAtIndex(i)) for i in range(page.childCount)}
    check({"heading", "paragraph", "link", "push button"} <= kinds,
          "the page has headings, paragraphs, links and buttons: %r" % kinds)

    # A wrong answer, then the right one.
    wrong = next(b for b in buttons if not b.name.startswith("Rule %s:" % code))
    right = next(b for b in buttons if b.name.startswith("Rule %s:" % code))
    start = len(events)
    press(wrong)
    wait_announcement(start, "Not this rule")
    start = len(events)
    press(right)
    said = wait_announcement(start, "Correct: ")
    check("Correct: '%s' is now '%s'" % (expected[0]["wrong"], expected[0]["right"]) in said,
          "the correction is told word for word: %r" % said)
    story = story_window(app, title)
    corrected = story.getChildAtIndex(0)
    check(states(corrected)["checked"] and corrected.name == expected[0]["right"],
          "the corrected field shows its new words, checked: %r" % corrected.name)

    # A hint's step.
    start = len(events)
    hint = toolbar_button(app, "Hint")
    if check(hint is not None, "the hint button"):
        press(hint)
        wait_announcement(start, "Hint: ")

    # Every category page's buttons.
    for digit, word in sorted(CATEGORY_BUTTONS.items()):
        if digit == "2":  # content errors are not played at Beginning: its button rests
            continue
        button = toolbar_button(app, word)
        if not check(button is not None, "the %s button" % word):
            continue
        press(button)
        pump(0.5)
        page = guide_page(app)
        got = [page.getChildAtIndex(i).name for i in range(page.childCount)
               if role(page.getChildAtIndex(i)) == "push button"]
        check(got == page_buttons(source, digit),
              "the answer buttons of page %s: %r" % (digit, got))

    # Every rule page that the index leads to, its buttons by their rules.
    crawl_guide(app, source)

    # The story's picture, told by its title and what it shows.
    picture = find(app, lambda n: role(n) == "image" and n.name == title)
    if check(picture is not None, "the story's picture is an image named by the title"):
        check(picture.description == picture_line(source),
              "the picture's description: %r" % picture.description)

    # The rest of the story by ear: every right answer is told, then the end.
    for i, field in enumerate(expected[1:], start=1):
        story = story_window(app, title)
        press(story.getChildAtIndex(i))
        pump(0.3)
        start = len(events)
        if not check(answer(app, field["code"]), "an answer button for %s" % field["code"]):
            break
        wait_announcement(start, "Correct: '%s' is now '%s'" % (field["wrong"], field["right"]))
    pump(5, until=lambda: "You fixed all the errors!" in announcements_after(0))
    check("You fixed all the errors!" in announcements_after(0), "the congratulation is told")

    # The reward game's words, each with whether it is spelled right.
    reward = toolbar_button(app, "Reward")
    if check(reward is not None, "the Reward button once the story is done"):
        # The game's dialog runs inside the press, which holds its reply.
        Atspi.set_timeout(1000, -1)
        try:
            press(reward)
        except GLib.GError:
            pass
        Atspi.set_timeout(-1, -1)
        pairs = [l.strip().split(",") for l in
                 open(os.path.join(source, "Items", "GLF", "reward.dat"), encoding="cp1252")
                 if "," in l]
        right = {p[0] for p in pairs}
        wrong = {p[1] for p in pairs}
        found = []
        # The high scores come first; their OK starts the game.
        pump(5, until=lambda: table_ok(app) is not None)
        ok = table_ok(app)
        if check(ok is not None, "the high scores before the game"):
            Atspi.set_timeout(1000, -1)
            try:
                press(ok)
            except GLib.GError:
                pass
            Atspi.set_timeout(-1, -1)
        pump(5, until=lambda: len(flying_words(app)) == 5)
        found = flying_words(app)
        check(len(found) == 5, "five flying words: %r" % found)
        if not found and os.environ.get("INKWARDEN_ATSPI_DUMP"):
            for node in walk(app):
                print(role(node), repr(node.name), repr(node.description))
        for name, description in found:
            check(description in ("spelled right", "misspelled"),
                  "word %r says whether it is spelled right: %r" % (name, description))
            check(name in (right if description == "spelled right" else wrong),
                  "word %r is told as %s as the word list has it" % (name, description))
    print("%d passed, %d failed" % (1 if not failures else 0, 1 if failures else 0))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
