#!/usr/bin/python3
# The real program driven from outside through the accessibility bus (AT-SPI), as a screen
# reader or a test robot would: the stand-in host starts it on the sample job, the controls
# are found by their accessible names, values are read and set, buttons and menu entries
# pressed, and what the host receives is checked in its log.
#
# Run inside a D-Bus session with an X server (ProgramAccessibility_test.sh does that):
#   ProgramAccessibility_test.py BIN_DIR SOURCE_DIR
# Exit code 77: the accessibility bus could not be reached (the test is skipped).
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77

try:
    import pyatspi
except ImportError as error:
    print(f"skipped: python3-pyatspi is missing ({error})")
    sys.exit(SKIP)

APP_NAME = "Tax Norvik 2008 (DJ)"
SAVED = "NorvikCentralMessaging wparam=65540 low=4 high=1 lparam=1234"
CLOSED_AFTER_SAVE = "NorvikCentralMessaging wparam=65538 low=2 high=1 lparam=1234"


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


def wait_for(probe, what, timeout=10.0):
    """Calls probe until it returns something true; fails after timeout seconds."""
    end = time.monotonic() + timeout
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > end:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.05)


def find(root, role, name):
    """The first object under root (depth first) with the role and accessible name."""
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        try:
            if node.getRole() == role and node.name == name:
                return node
            # A table's cells are reached through its table interface, not walked.
            if node.getRole() != pyatspi.ROLE_TABLE:
                stack.extend(reversed([child for child in node]))
        except Exception:  # an object that went away while being walked
            continue
    return None


def wait_find(root, role, name, timeout=10.0):
    return wait_for(lambda: find(root, role, name), f"{pyatspi.Atspi.Role(role).value_nick} '{name}'", timeout)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click", "Toggle"):
            action.doAction(i)
            return
    action.doAction(0)


def find_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == APP_NAME:
            return app
    return None


def main():
    bin_dir, source_dir = sys.argv[1], sys.argv[2]
    try:
        pyatspi.Registry.getDesktop(0).childCount
    except Exception as error:
        print(f"skipped: the accessibility bus did not answer ({error})")
        return SKIP

    work = tempfile.mkdtemp(prefix="tn-atspi-")
    host = None
    try:
        data = os.path.join(work, "settings", "data")
        os.makedirs(data)
        os.makedirs(os.path.join(work, "run"), mode=0o700)
        job_file = os.path.join(data, "1234.FRM")
        shutil.copy(os.path.join(source_dir, "samples", "jobs", "1234.FRM"), job_file)
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   XDG_RUNTIME_DIR=os.path.join(work, "run"))
        env.pop("QT_QPA_PLATFORM", None)  # the program's own platform: X11
        log_path = os.path.join(work, "host.log")

        def log():
            with open(log_path, encoding="latin-1") as f:
                return f.read()

        with open(log_path, "w") as log_file:
            host = subprocess.Popen(
                [os.path.join(bin_dir, "norvik-host-sim"), "run", "--settings",
                 os.path.join(work, "settings"), "--job", "1234",
                 os.path.join(bin_dir, "TN2008DJ")],
                env=env, stdout=log_file, stderr=subprocess.STDOUT)
        try:
            app = wait_for(find_app, "the program on the accessibility bus", 20)
            frame = wait_for(lambda: app.childCount and app[0], "the main window")

            # Reading: the ABN, a claim line, the navigator.
            abn = wait_find(frame, pyatspi.ROLE_TEXT, "ABN")
            check(text_of(abn).replace(" ", "") == "51824753556", "ABN read: " + text_of(abn))
            lines = find(frame, pyatspi.ROLE_TABLE, "Claim lines").queryTable()
            check(lines.getAccessibleAt(0, 0).name == "CAT1 - Re-refined Base Oil",
                  "first claim line: " + lines.getAccessibleAt(0, 0).name)
            check(lines.getAccessibleAt(0, 1).name == "125000", "first quantity")
            tree = find(frame, pyatspi.ROLE_TREE, "Navigator")
            nodes = [child.name for child in tree if child.getRole() != pyatspi.ROLE_TABLE_COLUMN_HEADER]
            check(nodes == ["Claim Details", "Validation", "Finalise Form", "Print"],
                  f"navigator nodes: {nodes}")

            # Writing: a new ABN set from outside, then Save.
            abn.queryEditableText().setTextContents("53004085616")
            press(find(frame, pyatspi.ROLE_PUSH_BUTTON, "Save"))
            wait_for(lambda: SAVED in log(), "the save message at the host")
            with open(job_file, "rb") as f:
                check(b"53 004 085 616" in f.read(), "the saved form holds the new ABN")

            # An ABN removed and the control left: the form is revalidated and the
            # validation screen lists what is wrong.
            abn.queryComponent().grabFocus()
            abn.queryEditableText().setTextContents("")
            find(frame, pyatspi.ROLE_TEXT, "ABN division part").queryComponent().grabFocus()
            verrors = wait_find(frame, pyatspi.ROLE_PUSH_BUTTON, "V-Errors")
            press(verrors)
            errors = wait_find(frame, pyatspi.ROLE_TREE, "Errors and warnings")
            cells = wait_for(lambda: [cell.name for cell in errors if cell is not None and
                                      cell.getRole() == pyatspi.ROLE_TABLE_CELL],
                             "the lines of the error list")
            # Each line shows its code, then its text.
            lines = list(zip(cells[0::2], cells[1::2]))
            check(any(code.startswith("V") and "Australian Business Number" in text
                      for code, text in lines), f"error lines: {lines}")

            # The screen's Close button closes the program; "Save changes?" answered No. (Its
            # message box runs inside the button's press, which is why the menu's Exit would
            # leave the accessibility call unanswered until the box closes.)
            press(find(frame, pyatspi.ROLE_PUSH_BUTTON, "Close"))
            question = wait_for(
                lambda: next((w for w in app if w is not None and w != frame and
                              find(w, pyatspi.ROLE_PUSH_BUTTON, "No")), None),
                "the Save changes? question")
            press(find(question, pyatspi.ROLE_PUSH_BUTTON, "No"))
            host.wait(timeout=20)
            check(CLOSED_AFTER_SAVE + "\nexit 0" in log(), "the closing message")
        except Failure as failure:
            print("FAILED: " + str(failure))
            print("host log:\n" + log())
            return 1
        return 0
    finally:
        if host is not None and host.poll() is None:
            host.kill()
            host.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
