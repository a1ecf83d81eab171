"""Runs a copy of the include check on a small tree of its own: a scene that shows two screens, and popups in folders of
their own."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

LINT = Path(__file__).resolve().parents[2] / "tools/lint.py"

TREE = {
    "Classes/GameLayer.h": "class GameLayer {};",
    "Classes/Popup/Popup.h": '#include "GameLayer.h"\nclass Popup : public GameLayer {};',
    "Classes/Listener.h": "class Listener {};",
    "Classes/MainScene.h": '#include "GameLayer.h"\nclass MainScene final : public Scene {};',
    "Classes/MainScene.cpp": '#include "MainScene.h"\n#include "Home/Lobby.h"\n#include "Start/Loading.h"\n'
    "void MainScene::goToLoading() { show(Loading::create()); }\n"
    "void MainScene::goToHome() { show(Lobby::create()); }",
    "Classes/Start/Title.h": '#include "GameLayer.h"\n#include "Listener.h"\n'
    "class Title : public GameLayer, public Listener {};",
    "Classes/Start/Loading.h": '#include "Start/Title.h"\nclass Loading final : public Title {};',
    "Classes/Start/Loading.cpp": '#include "MainScene.h"\n#include "Start/Loading.h"\nvoid Loading::next() {}',
    "Classes/Home/Lobby.h": '#include "GameLayer.h"\nclass Lobby final\n    : public GameLayer {};',
    "Classes/Home/Cell.h": '#include "GameLayer.h"\nclass Cell final : public GameLayer {};',
    "Classes/Home/Tiles.h": '#include "Home/Lobby.h"',
    # A popup that derives from another, outside the popups' folder, with its source split by concern.
    "Classes/Start/Question.h": '#include "Popup/Popup.h"\nclass Question : public Popup {};',
    "Classes/Start/Offer.h": '#include "Start/Question.h"\n#include "Listener.h"\n'
    "class Offer final : public Question, public Listener {};",
    "Classes/Start/Offer.cpp": '#include "Start/Offer.h"\n\nvoid Offer::open() {}',
    "Classes/Start/Offer_Answers.cpp": '#include "Start/Offer.h"\n\nvoid Offer::answer() {}',
    "Classes/Start/Answers.cpp": '#include "Start/Offer.h"\n\nOffer::Offer() {}',
}


class IncludeCheckTest(unittest.TestCase):
    def check(self, changed: dict[str, str]) -> str:
        """What the check says of the tree with the files changed, or "clean"."""
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            for name, text in (TREE | changed).items():
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(text + "\n")
            (root / "tools").mkdir()
            shutil.copy(LINT, root / "tools")
            subprocess.run(["git", "init", "-q"], cwd=root, check=True)
            run = subprocess.run([sys.executable, "-B", "tools/lint.py", "--includes"], cwd=root, text=True,
                                 capture_output=True)
        self.assertEqual(run.returncode != 0, "clean" not in run.stdout, run.stdout + run.stderr)
        return run.stdout.strip() if run.returncode else "clean"

    def test_a_popup_wherever_it_lies_knows_neither_the_scene_nor_a_screen(self) -> None:
        rule = "; it reaches the scene through GameLayer::screens() and tells its opener through the opener's interface"
        question = '#include "Popup/Popup.h"\n#include "{}"\nclass Question : public Popup {{}};'
        cases = {
            "the scene in a split source, found by its name alone": (
                {"Classes/Start/Offer_Answers.cpp": '#include "Start/Offer.h"\n#include "MainScene.h"'},
                f"Classes/Start/Offer_Answers.cpp:2: a popup may not include MainScene.h{rule}"),
            "a screen in the header of a popup's base": (
                {"Classes/Start/Question.h": question.format("Start/Loading.h")},
                f"Classes/Start/Question.h:2: a popup may not include the screen Loading{rule}"),
            "a screen's base, in a file found by its definitions alone": (
                {"Classes/Start/Answers.cpp": '#include "Start/Offer.h"\n\n#include "Start/Title.h"\n'
                                              "Offer::Offer() {}"},
                f"Classes/Start/Answers.cpp:3: a popup may not include the screen Title{rule}"),
            "a screen through another header": (
                {"Classes/Start/Question.h": question.format("Home/Tiles.h")},
                f"Classes/Start/Question.h:2: a popup may not include the screen Lobby"
                f" (through Classes/Home/Tiles.h){rule}"),
            # Screens and other layers may, and a popup may include a layer that the scene does not show, and the
            # interfaces that a screen implements.
            "nothing wrong": (
                {"Classes/Start/Offer.cpp": '#include "Start/Offer.h"\n#include "Home/Cell.h"\nvoid Offer::open() {}',
                 "Classes/Home/Cell.cpp": '#include "MainScene.h"\n#include "Home/Tiles.h"\nvoid Cell::tap() {}'},
                "clean"),
        }
        for case, (files, expected) in cases.items():
            with self.subTest(case):
                self.assertEqual(self.check(files), expected)

    def test_a_tree_where_the_rule_finds_nothing_fails(self) -> None:
        self.assertIn("finds no MainScene", self.check({"Classes/MainScene.h": "class Scene {};"}))

    def test_a_layer_that_includes_upwards_fails_at_its_line(self) -> None:
        self.assertEqual(self.check({"engine/Node.h": '#pragma once\n#include "../Classes/GameLayer.h"'}),
                         "engine/Node.h:2: this layer may not include Classes/GameLayer.h")


if __name__ == "__main__":
    unittest.main()
