"""A client of the guide's automation driver (`guide --driver`): a command a line to its
standard input, one JSON answer a line from its standard output."""
import json
import subprocess
import sys


class Driver:
    def __init__(self, command, name):
        self.name = name  # the script's, in what it says of a failure
        self.guide = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                      text=True)

    def send(self, line):
        """The answer to `line`; an answer that is not ok ends the script, saying which."""
        self.guide.stdin.write(line + "\n")
        self.guide.stdin.flush()
        answer = json.loads(self.guide.stdout.readline())
        if not answer["ok"]:
            sys.exit(f"{self.name}: {line!r} failed: {answer.get('error')}")
        return answer

    def wait(self, seconds):
        """The guide's exit status, once it has ended (at most `seconds`)."""
        return self.guide.wait(seconds)
