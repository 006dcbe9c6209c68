#!/usr/bin/python3
# What a screen reader reads of the program, through AT-SPI on the session bus
# the caller set up.
#   at_spi.py tree TITLE           the window titled TITLE as an indented tree,
#                                  one "role: name" a line
#   at_spi.py events OUT STOPFILE  records, into OUT, the list entries' selection
#                                  and focus events until STOPFILE exists; writes
#                                  "ready" first, once the listeners are in place
#   at_spi.py windows OUT STOPFILE the same for what a window says as it opens:
#                                  "activate TITLE | DESCRIPTION" as it becomes
#                                  active, "named TITLE | ROLE: NAME" for each
#                                  name a control of it is told
import os
import sys
import time

import pyatspi
from gi.repository import GLib

APP = "sorabun"


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == APP:
            return app
    return None


def window_titled(title, deadline_s=10):
    end = time.monotonic() + deadline_s
    while time.monotonic() < end:
        app = application()
        for window in app or []:
            if window is not None and window.name == title and \
                    window.getState().contains(pyatspi.STATE_SHOWING):
                return window
        time.sleep(0.2)
    return None


# at-spi2-core 2.56 (Debian 13) calls a push button "button"; the names the
# expected trees hold are those of 2.46 (Debian 12).
ROLE_NAMES = {pyatspi.ROLE_PUSH_BUTTON: "push button"}


def role_name(node):
    return ROLE_NAMES.get(node.getRole(), node.getRoleName())


def print_tree(node, depth=0):
    print(f"{'  ' * depth}{role_name(node)}: {node.name}")
    for child in node:
        if child is not None:
            print_tree(child, depth + 1)


def tree(title):
    window = window_titled(title)
    if window is None:
        sys.exit(f"no showing window titled {title!r} in the application {APP!r}")
    print_tree(window)


def record_until(out_path, stop_path, kinds, describe):
    out = open(out_path, "w", buffering=1)

    def record(event):
        try:
            line = describe(event)
            if line is not None:
                out.write(line + "\n")
        except Exception as error:  # an object gone by the time it is read
            out.write(f"unreadable {event.type} {error}\n")

    for kind in kinds:
        pyatspi.Registry.registerEventListener(record, kind)

    def stop_when_asked():
        if os.path.exists(stop_path):
            pyatspi.Registry.stop()
            return False
        return True

    GLib.timeout_add(100, stop_when_asked)
    GLib.idle_add(lambda: out.write("ready\n") and False)
    pyatspi.Registry.start()


def events(out_path, stop_path):
    def describe(event):
        source = event.source
        if source.getRole() != pyatspi.ROLE_LIST_ITEM:
            return None
        kind = "focus" if event.type.startswith("focus") else "selected"
        if event.type.startswith("object:state-changed:focused"):
            return None
        detail = event.detail1 if kind == "selected" else 1
        return f"{kind} {detail} {source.name} {source.getIndexInParent()}"

    record_until(out_path, stop_path, ("object:state-changed:selected", "focus:"), describe)


def window_of(node):
    while node is not None and node.getRole() not in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME,
                                                        pyatspi.ROLE_WINDOW, pyatspi.ROLE_ALERT):
        node = node.parent
    return node


def windows(out_path, stop_path):
    def describe(event):
        source = event.source
        if event.type.startswith("window:activate"):
            return f"activate {source.name} | {source.description}"
        window = window_of(source)
        return f"named {window.name if window else '?'} | {role_name(source)}: {source.name}"

    record_until(out_path, stop_path, ("window:activate", "object:property-change:accessible-name"), describe)


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "tree":
        tree(sys.argv[2])
    elif len(sys.argv) == 4 and sys.argv[1] == "events":
        events(sys.argv[2], sys.argv[3])
    elif len(sys.argv) == 4 and sys.argv[1] == "windows":
        windows(sys.argv[2], sys.argv[3])
    else:
        sys.exit(__doc__ or "usage: at_spi.py tree TITLE | events OUT STOPFILE | windows OUT STOPFILE")
