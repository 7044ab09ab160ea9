// The real host executable under Xvfb: the embedded page, the bridge, the profile folder,
// the close button and the update check switch.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { copyFileSync, existsSync, readFileSync } from "node:fs";
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { HOST_EXECUTABLE, UI_DIST, startHost, temporaryDataHome, type HostSession } from "../lib/host";
import { startXvfb, type VirtualDisplay } from "../lib/xvfb";

let xvfb: VirtualDisplay;

before(async () => {
  assert.ok(existsSync(HOST_EXECUTABLE), `build the host first: ${HOST_EXECUTABLE} is missing`);
  xvfb = await startXvfb();
});
after(async () => xvfb?.stop());

// invokeHost is bundled module code: found on the page's heap by its warning text.
const INVOKE_HOST_SOURCE = ["Invoke ", "failed:", "invoke("];

describe("desktop host", () => {
  let host: HostSession;
  let dataHome: string;

  before(async () => {
    dataHome = await temporaryDataHome();
    host = await startHost({ display: xvfb.display, dataHome });
    await host.waitForSelector("[aria-label='Zamknij']");
  });
  after(async () => host?.stop());

  it("serves the page from the embedded bundle under vantro://app", async () => {
    const page = await host.evaluate<{ origin: string; title: string; scripts: string[]; hasBridge: boolean }>(`({
      origin: location.origin,
      title: document.title,
      scripts: [...document.querySelectorAll("script[type=module]")].map((script) => script.getAttribute("src")),
      hasBridge: window.__VANTRO_HOST__?.shell === "Vantro Host",
    })`);
    assert.equal(page.origin, "vantro://app");
    assert.equal(page.title, "vantroclient");
    assert.ok(page.hasBridge, "the bridge object is injected");
    // The built entry script, exactly as the UI build named it.
    const builtEntry = readFileSync(path.join(UI_DIST, "index.html"), "utf8").match(
      /<script type="module"[^>]*src="([^"]+)"/,
    )?.[1];
    assert.ok(builtEntry, "the built index.html names its module script");
    assert.deepEqual(page.scripts, [builtEntry]);
    const served = await host.evaluate<string>(`new Promise((resolve) => {
      const request = new XMLHttpRequest();
      request.open("GET", ${JSON.stringify(builtEntry)});
      request.onload = () => resolve(request.responseText);
      request.send();
    })`);
    assert.equal(served, readFileSync(path.join(UI_DIST, builtEntry), "utf8"));
  });

  it("has a 1280 x 720 viewport", async () => {
    const size = await host.evaluate<number[]>("[innerWidth, innerHeight]");
    assert.deepEqual(size, [1280, 720]);
  });

  it("turns an unknown command into null and a tagged warning", async () => {
    const before = host.console.length;
    const result = await host.callPageFunction(INVOKE_HOST_SOURCE, ["no_such_command", {}]);
    assert.equal(result, null);
    const warning = host.console.slice(before).find((entry) => entry.type === "warning");
    assert.ok(warning, "a console warning was written");
    assert.match(warning.text, /^\[Vantro Host\] Invoke no_such_command failed: .*no_such_command/);
  });

  it("carries names and arguments to the host unchanged", async () => {
    // Characters that query strings like to rewrite; the unknown-command text echoes the name.
    const name = "a b+c&d=%25 ż?#/";
    const error = await host.evaluate<string>(
      `window.__VANTRO_HOST__.invoke(${JSON.stringify(name)}, { text: "x y+z" }).then(() => "resolved", (error) => error)`,
    );
    assert.equal(error, `unknown host command \`${name}\``);
  });

  it("rejects window operations outside the allowed set", async () => {
    const error = await host.evaluate<string>(
      `window.__VANTRO_HOST__.window("set_always_on_top").then(() => "resolved", (error) => String(error))`,
    );
    assert.match(error, /not allowed/);
  });

  it("keeps local storage across a restart with the same data folder", async () => {
    await host.evaluate(`localStorage.setItem("vantro_e2e_probe", "kept-" + 42)`);
    // A normal close, as the user would: the page's own window operation.
    // Deferred, so the evaluation's answer gets out before the connection goes with the window.
    await host.evaluate(`void setTimeout(() => window.__VANTRO_HOST__.window("close"), 200)`);
    assert.deepEqual(await host.exited, { code: 0, signal: null });
    await host.stop();
    host = await startHost({ display: xvfb.display, dataHome });
    await host.waitForSelector("[aria-label='Zamknij']");
    assert.equal(await host.evaluate(`localStorage.getItem("vantro_e2e_probe")`), "kept-42");
    assert.ok(existsSync(path.join(dataHome, "com.vantro.app")), "the profile lives under XDG_DATA_HOME");
  });

  it("keeps local storage when the executable is replaced by a copy elsewhere", async () => {
    await host.evaluate(`localStorage.setItem("vantro_e2e_update", "before-update")`);
    await host.stop();
    // An update swaps the executable; the profile belongs to the identifier, not the path.
    const installDir = await mkdtemp(path.join(tmpdir(), "vantro-installed-"));
    const installed = path.join(installDir, "vantro");
    copyFileSync(HOST_EXECUTABLE, installed);
    try {
      host = await startHost({ display: xvfb.display, dataHome, executable: installed });
      await host.waitForSelector("[aria-label='Zamknij']");
      assert.equal(await host.evaluate(`localStorage.getItem("vantro_e2e_update")`), "before-update");
    } finally {
      // The running copy stays valid after its file is removed.
      await rm(installDir, { recursive: true, force: true });
    }
  });

  it("quits cleanly on SIGTERM without losing fresh local storage", async () => {
    await host.evaluate(`localStorage.setItem("vantro_e2e_late", "written-just-before-exit")`);
    assert.deepEqual(await host.stop(), { code: 0, signal: null });
    host = await startHost({ display: xvfb.display, dataHome });
    await host.waitForSelector("[aria-label='Zamknij']");
    assert.equal(await host.evaluate(`localStorage.getItem("vantro_e2e_late")`), "written-just-before-exit");
  });

  // Xvfb runs no window manager, so the move and the maximised state themselves cannot be
  // seen here; what the page asks the host for can.
  it("asks for a window drag only from the drag region itself, and toggles maximised on a double press", async () => {
    const operations: string[] = [];
    host.client.Network.requestWillBeSent(({ request }: { request: { url: string } }) => {
      const match = request.url.match(/^vantro:\/\/app\/__host\/window\?op=([a-z_]+)/);
      if (match) operations.push(match[1]);
    });
    await host.client.Network.enable();
    const press = async (selector: string, clickCount: number) => {
      const { x, y } = await host.centerOf(selector);
      await host.client.Input.dispatchMouseEvent({ type: "mousePressed", x, y, button: "left", clickCount });
      await host.client.Input.dispatchMouseEvent({ type: "mouseReleased", x, y, button: "left", clickCount });
    };
    const title = "[data-vantro-drag-region] span[data-vantro-drag-region]";
    await press(title, 1);
    await press(title, 2);
    await press(title, 2); // and back
    // Pressing a button inside the strip (released elsewhere, so no click) never drags.
    const { x, y } = await host.centerOf("[aria-label='Minimalizuj']");
    await host.client.Input.dispatchMouseEvent({ type: "mousePressed", x, y, button: "left", clickCount: 1 });
    await host.client.Input.dispatchMouseEvent({ type: "mouseReleased", x: 640, y: 400, button: "left", clickCount: 1 });
    await host.evaluate("new Promise((resolve) => setTimeout(resolve, 300))");
    await host.client.Network.disable();
    assert.deepEqual(operations, ["start_dragging", "toggle_maximize", "toggle_maximize"]);
  });

  it("refuses bridge requests from a frame of another origin", async () => {
    // A sandboxed frame has an opaque origin; it tries every road to the close operation.
    await host.evaluate(`new Promise((resolve) => {
      const frame = document.createElement("iframe");
      frame.sandbox = "allow-scripts";
      frame.style.display = "none";
      frame.srcdoc = \`<script>
        const url = "vantro://app/__host/window?op=close";
        const request = new XMLHttpRequest();
        request.open("GET", url);
        request.send();
        new Image().src = url + "&via=img";
      <\/script>\`;
      frame.onload = () => setTimeout(resolve, 1000);
      document.body.append(frame);
    })`);
    assert.equal(host.process.exitCode, null, "the window is still open");
    assert.equal(await host.evaluate("1 + 1"), 2);
  });

  it("brings the page back after its renderer crashed", async () => {
    await host.evaluate("window.__beforeCrash = true");
    await host.client.Page.crash().catch(() => {}); // answers "Target crashed"
    await host.waitFor("document.readyState === 'complete' && window.__VANTRO_HOST__ && !window.__beforeCrash");
    await host.waitForSelector("[aria-label='Zamknij']");
  });

  it("writes a screenshot of the window", async () => {
    const png = await host.screenshot("host-window.png");
    assert.equal(png.subarray(1, 4).toString(), "PNG");
  });

  it("ends with exit code 0 when the title bar's close button is clicked", async () => {
    await host.click("[aria-label='Zamknij']");
    const exit = await Promise.race([
      host.exited,
      new Promise<never>((_, reject) => setTimeout(() => reject(new Error("the host did not exit")), 15_000)),
    ]);
    assert.deepEqual(exit, { code: 0, signal: null });
  });
});

describe("start-up environment", () => {
  it("hands VANTRO_API_BASE_URL to the page verbatim, however it is written", async () => {
    const tricky = `http://127.0.0.1:9/"); window.__pwned = 1; ("\u2028</script>ż`;
    const host = await startHost({ display: xvfb.display, env: { VANTRO_API_BASE_URL: tricky } });
    try {
      const page = await host.evaluate<{ config: unknown; pwned: boolean }>(
        "({ config: window.__VANTRO_CONFIG__, pwned: 'pwned' in window || '__pwned' in window })",
      );
      assert.deepEqual(page.config, { apiBaseUrl: tricky });
      assert.equal(page.pwned, false);
      // One warning line of our own when running as root, none otherwise.
      const sandboxLines = host.output().split("\n").filter((line) => line.includes("sandbox is disabled"));
      assert.equal(sandboxLines.length, process.getuid?.() === 0 ? 1 : 0);
    } finally {
      await host.stop();
    }
  });
});

describe("--verify-update", () => {
  it("exits 0 at once, before any window or configuration exists", async () => {
    const dataHome = await temporaryDataHome();
    // No display at all: any GUI initialisation would abort the process.
    const env: NodeJS.ProcessEnv = { ...process.env, XDG_DATA_HOME: dataHome, QT_QPA_PLATFORM: "xcb" };
    delete env.DISPLAY;
    delete env.WAYLAND_DISPLAY;
    const child = spawn(HOST_EXECUTABLE, ["--some-flag", "--verify-update", "extra"], { env, stdio: "pipe" });
    let output = "";
    child.stdout.on("data", (chunk) => (output += chunk));
    child.stderr.on("data", (chunk) => (output += chunk));
    const code = await new Promise<number | null>((resolve) => child.once("exit", (exitCode) => resolve(exitCode)));
    assert.equal(code, 0, output);
    assert.equal(output, "");
    assert.ok(!existsSync(path.join(dataHome, "com.vantro.app")), "no configuration was built");
  });
});
