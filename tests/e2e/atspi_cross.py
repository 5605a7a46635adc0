"""The Cross as a screen reader sees it, through AT-SPI (pyatspi, the system Python).

Finds the running game's menu, a window (frame) with its caption, and its six choices by name
and role; chooses "La Croix" through its accessible action; presses "Tirage" five times the same
way. After each press: the reading window, named by the card's caption, exposes its text, which
names the card just drawn and whose change was notified; the picture of that card is named
"Lame N : Name" after the same card (the number from the card list), and every picture not yet
drawn is named "Lame face cachée" or "Place vide", which names no card. Then "Retour", and a
second Cross laid with one's own cards: Ctrl+L opens the dialog "Poser mes lames", whose cards
are pressed by their accessible names ("Lame 7 : Le Voyage") and then "Valider"; each "Tirage"
reads the card laid at its position. Between the two, the Cross's menu bar by its items' names:
"Journal des tirages…" opens the journal, "Statistiques…" its page "Statistiques", "À propos du
Jeu Valpernoise" the box of that name; and the second Cross's cards are laid from its item "Poser
mes lames…". Then "Fin de Tirage", through its action.

Usage: atspi_cross.py CARDS_LIST READY_FILE
It creates READY_FILE once it listens to text changes: a program started after that sends them.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from locate import game, showing, window as shown_window

MENU = "TorvenKale - Pellicorne - Le jeu Valpernoise."
CHOICES = ["Introduction", "Aide", "Les Cartes", "La Croix", "Les Questions", "Fin de Tirage"]
CROSS = "La Croix."
LAYING = "Poser mes lames"
JOURNAL = "Journal des tirages"
ABOUT = "À propos du Jeu Valpernoise"
CAPTIONS = [
    "La Dominante de votre question.",
    "Désirs, Espoirs et craintes.",
    "Les efforts à fournir, le travail à faire.",
    "La voies de la providence.",
    "La Synthèse récapitulative.",
]
TEXT_ROLES = (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PARAGRAPH)


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def within(seconds, condition, what):
    """The first true value of condition(), tried every tenth of a second for at most seconds."""
    deadline = time.monotonic() + seconds
    while True:
        pump()
        try:
            value = condition()
        except Exception:  # an object gone while it was read: try again
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            fail(what)
        time.sleep(0.1)


def window(title, role=pyatspi.ROLE_FRAME):
    """The shown top-level window of the game titled `title`, which must have the role `role`."""
    found = shown_window(title)
    if found is not None and found.getRole() != role:
        fail(f"[{title}] is a {found.getRoleName()}, not a {pyatspi.Role(role)}")
    return found


def descendants(root, role):
    """The descendants of `root` with the role `role`, in the tree's order; the items of a menu
    that was never opened may still have no accessible, and are passed over."""
    found = []

    def walk(accessible):
        for i in range(accessible.childCount):
            child = accessible.getChildAtIndex(i)
            if child is None:
                continue
            if child.getRole() == role:
                found.append(child)
            walk(child)

    walk(root)
    return found


def press(accessible):
    """Runs the accessible action that presses, clicks or chooses `accessible`."""
    action = accessible.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    for i, name in enumerate(names):
        if name in ("press", "click", "activate"):
            action.doAction(i)
            return
    fail(f"[{accessible.name}] offers no press action, only {names}")


def button(root, name):
    for candidate in descendants(root, pyatspi.ROLE_PUSH_BUTTON):
        if candidate.name == name and showing(candidate):
            return candidate
    return None


def do_action(accessible, wanted):
    action = accessible.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    if wanted not in names:
        fail(f"[{accessible.name}] offers no {wanted} action, only {names}")
    action.doAction(names.index(wanted))


def bar_title(root, title):
    """The title `title` of the menu bar of the window `root`."""
    for bar in descendants(root, pyatspi.ROLE_MENU_BAR):
        for i in range(bar.childCount):
            child = bar.getChildAtIndex(i)
            if child is not None and child.name == title:
                return child
    return None


def choose_item(root, title, name, modal=False):
    """Opens the menu `title` of the bar of `root`, as a screen reader's user does, and chooses
    its item `name`. An item that opens a modal dialog answers only once the dialog is closed:
    with `modal`, the action's call is not waited for."""
    menu = within(10, lambda: bar_title(root, title), f"no menu [{title}] in the bar of [{root.name}]")
    do_action(menu, "showmenu")

    def item():
        # The opened menu shows as a window of its own, or under its title.
        for place in [menu, game()]:
            for role in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM):
                for candidate in descendants(place, role):
                    if candidate.name == name and showing(candidate):
                        return candidate
        return None

    found = within(10, item, f"no item [{name}] shown in the menu [{title}] of [{root.name}]")
    if not found.getState().contains(pyatspi.STATE_ENABLED):
        fail(f"the menu item [{name}] is disabled")
    if not modal:
        press(found)
        return
    try:
        press(found)
    except GLib.GError as error:
        if "Did not receive a reply" not in str(error):
            raise


def reading_text(reading):
    boxes = pyatspi.findAllDescendants(reading, lambda a: a is not None and a.getRole() in TEXT_ROLES)
    if len(boxes) != 1:
        return None
    text = boxes[0].queryText()
    return text.getText(0, text.characterCount)


def main():
    cards = {}
    with open(sys.argv[1], encoding="utf-8") as listing:
        for line in listing:
            if line[:2].isdigit() and "\t" in line:
                number, name = line.rstrip("\n").split("\t", 1)
                cards[name] = int(number)
    if len(cards) != 27:
        fail("the card list does not hold 27 cards")

    def named_cards(text):
        """The cards whose reading begins a line of `text` ("Name — ...")."""
        return [name for line in text.splitlines() for name in cards if line.startswith(name + " — ")]

    changes = []

    def text_changed(event):
        changes.append(event.type)

    pyatspi.Registry.registerEventListener(text_changed, "object:text-changed")
    pump()
    with open(sys.argv[2], "w", encoding="utf-8"):
        pass

    # The menu and its six choices.
    menu = within(30, lambda: window(MENU), "no menu window (frame) exposed through AT-SPI")
    choices = within(10, lambda: descendants(menu, pyatspi.ROLE_RADIO_BUTTON), "no choice in the menu")
    if [choice.name for choice in choices] != CHOICES:
        fail(f"the menu's choices are {[choice.name for choice in choices]}")
    press(choices[CHOICES.index("La Croix")])
    cross = within(20, lambda: window(CROSS), "the Cross did not open")
    if window(MENU) is not None:
        fail("the menu is still shown beside the Cross")

    def pictures():
        return {picture.description: picture for picture in descendants(cross, pyatspi.ROLE_IMAGE)}

    places = [f"Croix, position {k}" for k in range(1, 6)]
    places += [f"Croix, complément, position {k}" for k in range(1, 6)]
    if sorted(pictures()) != sorted(places):
        fail(f"the Cross's pictures are described {sorted(pictures())}")

    drawn = []
    for n in range(1, 6):
        tirage = within(10, lambda: button(cross, "Tirage"), f"no Tirage button before card {n}")
        changes.clear()
        press(tirage)
        caption = CAPTIONS[n - 1]
        reading = within(20, lambda: window(caption), f"no reading window [{caption}] after card {n}")
        text = within(10, lambda: reading_text(reading), f"the reading of card {n} cannot be read")
        named = named_cards(text)
        if not named:
            fail(f"the reading of card {n} names no card: {text[:80]!r}")
        card = named[0]
        if card in drawn:
            fail(f"card {card} drawn twice")
        drawn.append(card)
        within(10, lambda: changes, f"no text change was notified for the reading of card {n}")

        expected = f"Lame {cards[card]} : {card}"
        within(10, lambda: pictures()[places[n - 1]].name == expected,
               f"picture {n} is named [{pictures()[places[n - 1]].name}], expected [{expected}]")
        for k, place in enumerate(places, start=1):
            name = pictures()[place].name
            if k <= n:
                continue
            if name != ("Lame face cachée" if k <= 5 else "Place vide"):
                fail(f"the picture at [{place}] is named [{name}] before its draw")
            if any(other in name for other in cards):
                fail(f"the face-down picture at [{place}] gives its card away: [{name}]")
        print(f"card {n}: {card}, pictured as [{expected}]")

    # The journal, its statistics and the "À propos", from the Cross's menu bar.
    choose_item(cross, "Journal", "Journal des tirages…")
    journal = within(20, lambda: window(JOURNAL), f"[{JOURNAL}] did not open from the menu bar")

    def statistics_shown():
        """The page's table of the cards counted shows (the list of games does not)."""
        return any(showing(table) for table in descendants(journal, pyatspi.ROLE_TABLE))

    if statistics_shown():
        fail("the journal opened on its statistics")
    choose_item(cross, "Journal", "Statistiques…")
    within(20, statistics_shown, "the journal's page [Statistiques] is not the one shown")
    choose_item(cross, "Aide", ABOUT)
    about = within(20, lambda: window(ABOUT, pyatspi.ROLE_ALERT), f"[{ABOUT}] did not open from the menu bar")
    press(within(10, lambda: button(about, "Fermer"), f"no button [Fermer] in [{ABOUT}]"))
    within(20, lambda: window(ABOUT, pyatspi.ROLE_ALERT) is None, f"[{ABOUT}] did not close")
    print("menu bar: the journal, its statistics and the À propos")

    press(within(10, lambda: button(cross, "Retour"), "no Retour button after the fifth card"))
    menu = within(20, lambda: window(MENU), "the menu did not come back after Retour")
    choices = within(10, lambda: descendants(menu, pyatspi.ROLE_RADIO_BUTTON), "no choice in the menu")

    # A Cross laid with one's own cards, the cards chosen by their accessible names. Ctrl+L goes to
    # the Cross through the X server, as a window manager gives a new window the keyboard.
    press(choices[CHOICES.index("La Croix")])
    cross = within(20, lambda: window(CROSS), "the Cross did not open again")
    choose_item(cross, "Jeu", "Poser mes lames…", modal=True)
    laying = within(20, lambda: window(LAYING, pyatspi.ROLE_DIALOG), f"[{LAYING}] did not open")
    names = {number: name for name, number in cards.items()}
    laid = [names[number] for number in (7, 21, 13, 2, 27)]
    for name in laid:
        card = within(10, lambda: button(laying, f"Lame {cards[name]} : {name}"),
                      f"no card named [Lame {cards[name]} : {name}] in [{LAYING}]")
        press(card)
        within(10, lambda: not card.getState().contains(pyatspi.STATE_SENSITIVE),
               f"[{card.name}] can still be laid once laid")
    press(within(10, lambda: button(laying, "Valider"), "no Valider button"))
    within(20, lambda: window(LAYING, pyatspi.ROLE_DIALOG) is None, f"[{LAYING}] did not close")
    for n in range(1, 6):
        press(within(10, lambda: button(cross, "Tirage"), f"no Tirage button before laid card {n}"))
        reading = within(20, lambda: window(CAPTIONS[n - 1]), f"no reading of laid card {n}")
        text = within(10, lambda: reading_text(reading), f"the reading of laid card {n} cannot be read")
        if named_cards(text)[:1] != [laid[n - 1]]:
            fail(f"laid card {n} reads as {named_cards(text)[:1]}, not [{laid[n - 1]}]")
    print("laid: " + ", ".join(laid))
    press(within(10, lambda: button(cross, "Retour"), "no Retour button after the laid cards"))
    menu = within(20, lambda: window(MENU), "the menu did not come back after the laid Cross")
    choices = within(10, lambda: descendants(menu, pyatspi.ROLE_RADIO_BUTTON), "no choice in the menu")
    press(choices[CHOICES.index("Fin de Tirage")])
    print("PASS: the Cross read through AT-SPI: " + ", ".join(drawn))


main()
