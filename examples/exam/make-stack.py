#!/usr/bin/env python3
"""Builds examples/exam/stack and examples/exam/answers.txt: thirty sheets of the exam layout
made with `varmok-cli synth`, a few of them spoiled the way real sheets are, and the operator's
answers for a run that reads them all. Run from the top of the repository after a build:
    python3 examples/exam/make-stack.py build/src/cli/varmok-cli
"""
import pathlib
import random
import shutil
import subprocess
import sys

here = pathlib.Path(__file__).resolve().parent
cli = sys.argv[1] if len(sys.argv) > 1 else "build/src/cli/varmok-cli"
rng = random.Random(2026)

NAMES = ["AYŞE YILMAZ", "MEHMET ÇELİK", "ZEYNEP KAYA", "EMRE ŞAHİN", "ELİF DEMİR",
         "BURAK ÖZTÜRK", "SELİN AYDIN", "CAN ARSLAN", "DENİZ KOÇ", "GÜL ÖZDEMİR",
         "OĞUZ YILDIZ", "İREM AKTAŞ", "MERVE ÇAKIR", "KEREM ERDOĞAN", "NAZLI POLAT",
         "UMUT KURT", "ECE ŞİMŞEK", "BARIŞ AKSOY", "SEDA ÜNAL", "TOLGA GÜNEŞ",
         "İPEK TEKİN", "ONUR KARACA", "ASLI ÇETİN", "HAKAN DOĞAN", "PINAR KILIÇ",
         "SERKAN ATEŞ", "DİLARA UÇAR", "ALİ YAVUZ", "FATMA ÖZKAN", "YUSUF KARTAL"]


def answers_block():
    return "".join(rng.choice("ABCDE") if rng.random() > 0.05 else " " for _ in range(40))


def values_line(n):
    number = "2024%06d" % (100 + n)
    if n == 13:  # the student number of sheet 2 read a second time
        number = "2024%06d" % 102
    name = NAMES[n - 1].ljust(20)
    booklet = "ABCD"[n % 4]
    blocks = "".join(answers_block() for _ in range(4))
    survey = "".join(rng.choice("ABC") for _ in range(10))
    interests = "".join(c if rng.random() > 0.6 else " " for c in "ABCDEFGH")
    return number + name + booklet + " " * 8 + blocks + survey + interests


def edit_front(path, edit):
    lines = path.read_text(encoding="utf-8").split("\n")
    start = lines.index("front") + 1
    end = lines.index("back") if "back" in lines else len(lines)
    rows = [list(r.ljust(48, ".")) for r in lines[start:end]]
    while len(rows) < 60:
        rows.append(list("." * 48))
    edit(rows)
    lines[start:end] = ["".join(r) for r in rows]
    path.write_text("\n".join(lines), encoding="utf-8")


def add_header(path, text):
    path.write_text(text + path.read_text(encoding="utf-8"), encoding="utf-8")


stack = here / "stack"
shutil.rmtree(stack, ignore_errors=True)
values = [values_line(n) for n in range(1, 31)]
work = here / "stack-values.txt"
work.write_text("\n".join(values) + "\n", encoding="utf-8")
subprocess.run([cli, "synth", "--layout", str(here / "SINAV.fmt"), "--values", str(work),
                "--out", str(stack), "--seed", "5"], check=True)
(stack / "reader.conf").write_text("# A reader with a back-side unit.\ncapabilities = 10000\n")

sheet = lambda n: stack / ("%05d.sheet" % n)


def double_mark(rows, question=4, first=1, second=3):
    line = 10 + question
    for ch in range(22, 27):
        rows[line - 1][ch - 1] = "."
    rows[line - 1][22 + first - 1] = "F"
    rows[line - 1][22 + second - 1] = "F"


# Sheet 5: question 4 of the first test marked twice; the operator keeps the sheet and types
# the answer in.
edit_front(sheet(5), double_mark)
add_header(sheet(5), "# Question 4 of the first test is marked twice (B and D).\n")
# Sheet 9: no booklet type marked; the operator types it in.
edit_front(sheet(9), lambda rows: [rows[39].__setitem__(c, ".") for c in range(11, 15)])
add_header(sheet(9), "# No booklet type is marked.\n")
# Sheet 17: a double mark the operator sends to the reject tray.
edit_front(sheet(17), lambda rows: double_mark(rows, question=7, first=2, second=5))
add_header(sheet(17), "# Question 7 of the first test is marked twice; the sheet is rejected.\n")
# Sheet 21: the reader counts 58 timing lines instead of 60.
add_header(sheet(21), "# The reader counted 58 timing lines instead of 60.\nlines 58\n")
# Sheet 25: a paper jam at the feed sensor; the operator clears it and goes on.
add_header(sheet(25), "# Paper jam at the feed sensor.\nstatus 30080001\n")
add_header(sheet(13), "# The student number of sheet 2 again.\n")

values5 = values[4][39:79]
corrected5 = values5[:3] + "B" + values5[4:]
answers = [
    "text:S101",  # Salon (fixed value)
    "text:1",  # Sıra (running number start)
    "yes", "text:" + corrected5,  # sheet 5: keep the double-marked field, type the answer
    "yes", "text:B",  # sheet 9: keep the sheet, type the booklet type
    "no",  # sheet 13: do not record the student number again
    "no", "yes",  # sheet 17: do not keep it, confirm it goes to the reject tray
    "yes",  # sheet 25: paper jam cleared, go on
    "no",  # the feed tray is empty: end the run
]
(here / "answers.txt").write_text("\n".join(answers) + "\n", encoding="utf-8")
work.unlink()
