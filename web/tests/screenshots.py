"""Screenshots of the page in headless Chromium, for looking at:

    /usr/bin/python3 web/tests/screenshots.py BUILD-WEB OUT-FOLDER

At device pixel ratios 1 and 2 (OUT/dpr1/, OUT/dpr2/): typing.png (keys in
発音ローマ字), table.png (the 全活用表 of 먹다), analysis.png (갔어요),
drill-wrong.png (a drill's wrong answer with its explanation) and
todays-review.png (今日の復習's first question).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser  # noqa: E402


def element_shot(browser, element_id, path):
    browser.driver.find_element("id", element_id).screenshot(path)


def shots(build, out, scale):
    os.makedirs(out, exist_ok=True)
    with Browser(build, scale=scale, width=1400, height=2600) as browser:
        browser.open()
        browser.run_async("mestul.drill.listLoaded.then(() => done(true))")
        browser.run("mestul.view.choose('forms', 1); mestul.pad.typeKeys('annyeonghaseyo')")
        element_shot(browser, "pad", os.path.join(out, "typing.png"))
        browser.run("mestul.pad.reset(); mestul.pad.typeKeys('meokda{Enter}')")
        element_shot(browser, "sheet", os.path.join(out, "table.png"))
        browser.run("mestul.view.choose('analysis'); mestul.pad.reset(); mestul.pad.setMode('korean2');"
                    "mestul.pad.typeKeys('rkTdjdy{Enter}')")
        element_shot(browser, "pad", os.path.join(out, "analysis.png"))
        browser.run("document.getElementById('learner').value = 'screenshot';"
                    "document.getElementById('startDrill').click()")
        browser.run_async("mestul.drill.typeKeys('rkdy{Enter}').then(() => done(true))")  # 가요: no 합니다体
        element_shot(browser, "drillPart", os.path.join(out, "drill-wrong.png"))
        browser.run("document.getElementById('todays').click()")
        element_shot(browser, "drillPart", os.path.join(out, "todays-review.png"))
        browser.driver.save_screenshot(os.path.join(out, "page.png"))


if __name__ == "__main__":
    build = sys.argv[1] if len(sys.argv) > 1 else "build-web"
    out = sys.argv[2] if len(sys.argv) > 2 else os.path.join("out", "web-screens")
    for scale in (1, 2):
        shots(build, os.path.join(out, f"dpr{scale}"), scale)
    print(f"screenshots in {out}/dpr1 and {out}/dpr2")
