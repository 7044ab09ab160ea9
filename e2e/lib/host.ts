// Drives the real desktop host under Xvfb through the Chrome DevTools Protocol. Qt
// WebEngine's remote debugging is switched on for loopback only, through the host's own
// VANTRO_REMOTE_DEBUGGING_PORT; Playwright's CDP attach does not work with this engine, so
// this speaks CDP directly (chrome-remote-interface).
import { spawn, type ChildProcess } from "node:child_process";
import { mkdtemp, mkdir, writeFile } from "node:fs/promises";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import path from "node:path";
import CDP from "chrome-remote-interface";
import { stopProcess } from "./xvfb";

export const REPO_ROOT = path.resolve(import.meta.dirname, "../..");
export const HOST_EXECUTABLE = process.env.VANTRO_HOST_EXECUTABLE ?? path.join(REPO_ROOT, "build/host/vantro");
/** The UI build the host embedded (override when the host was built from another folder). */
export const UI_DIST = process.env.VANTRO_UI_DIST ?? path.join(REPO_ROOT, "ui/dist");
export const ARTIFACTS_DIR = path.join(REPO_ROOT, "e2e/artifacts");

export interface ConsoleEntry {
  type: string;
  text: string;
}

export interface HostExit {
  code: number | null;
  signal: NodeJS.Signals | null;
}

export interface StartHostOptions {
  /** DISPLAY of a running X server (see startXvfb). */
  display: string;
  /** XDG_DATA_HOME for the host's profile; a fresh temporary folder when left out. */
  dataHome?: string;
  /** Extra environment, e.g. VANTRO_API_BASE_URL. */
  env?: Record<string, string>;
  args?: string[];
  /** Another copy of the executable (e.g. one put in place by an update). */
  executable?: string;
  /** How long to wait for the page to be ready (ms). */
  timeoutMs?: number;
}

export interface HostSession {
  process: ChildProcess;
  client: CDP.Client;
  dataHome: string;
  port: number;
  /** Console output of the page since the connection (warnings included). */
  console: ConsoleEntry[];
  /** Everything the host wrote to stdout and stderr. */
  output(): string;
  /** Runs an expression in the page; promises are awaited, the result comes back by value. */
  evaluate<T = unknown>(expression: string): Promise<T>;
  /** Polls an expression until it is truthy. */
  waitFor(expression: string, timeoutMs?: number): Promise<void>;
  waitForSelector(selector: string, timeoutMs?: number): Promise<void>;
  /** Centre of the element in CSS pixels (throws when it is not there). */
  centerOf(selector: string): Promise<{ x: number; y: number }>;
  /**
   * Calls a function of the page that no global or export reaches (bundled module code),
   * found on the heap by fragments of its source text. Production pages expose nothing
   * for tests; this finds e.g. invokeHost by its warning text.
   */
  callPageFunction<T = unknown>(sourceFragments: string[], args: unknown[]): Promise<T>;
  /** A real mouse click through the input pipeline (not element.click()). */
  click(selector: string): Promise<void>;
  /** PNG of the page; written to e2e/artifacts/<name> when a name is given. */
  screenshot(name?: string): Promise<Buffer>;
  /** Resolves when the process ends. */
  exited: Promise<HostExit>;
  stop(): Promise<HostExit>;
}

export function freePort(): Promise<number> {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address() as { port: number };
      server.close(() => resolve(port));
    });
  });
}

export async function temporaryDataHome(): Promise<string> {
  return mkdtemp(path.join(tmpdir(), "vantro-host-"));
}

const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

async function findAppTarget(port: number, exited: () => boolean, deadline: number): Promise<string> {
  while (Date.now() < deadline) {
    if (exited()) throw new Error("the host exited before its page was reachable");
    try {
      const reply = await fetch(`http://127.0.0.1:${port}/json/list`);
      const targets = (await reply.json()) as { id: string; type: string; url: string }[];
      const page = targets.find((target) => target.type === "page" && target.url.startsWith("vantro://app"));
      if (page) return page.id;
    } catch {
      // Not listening yet.
    }
    await sleep(100);
  }
  throw new Error("the host's page did not appear on the debugging port");
}

export async function startHost(options: StartHostOptions): Promise<HostSession> {
  const dataHome = options.dataHome ?? (await temporaryDataHome());
  const port = await freePort();
  const timeoutMs = options.timeoutMs ?? 30_000;
  const child = spawn(options.executable ?? HOST_EXECUTABLE, options.args ?? [], {
    env: {
      ...process.env,
      DISPLAY: options.display,
      XDG_DATA_HOME: dataHome,
      VANTRO_REMOTE_DEBUGGING_PORT: String(port),
      ...options.env,
    },
    stdio: ["ignore", "pipe", "pipe"],
  });
  let output = "";
  child.stdout!.on("data", (chunk) => (output += chunk));
  child.stderr!.on("data", (chunk) => (output += chunk));
  const exited = new Promise<HostExit>((resolve) =>
    child.once("exit", (code, signal) => resolve({ code, signal })),
  );
  const hasExited = () => child.exitCode !== null || child.signalCode !== null;

  let client: CDP.Client;
  try {
    const target = await findAppTarget(port, hasExited, Date.now() + timeoutMs);
    client = await CDP({ host: "127.0.0.1", port, target });
  } catch (error) {
    await stopProcess(child);
    throw new Error(`${(error as Error).message}\n--- host output ---\n${output}`);
  }

  const consoleEntries: ConsoleEntry[] = [];
  client.Runtime.consoleAPICalled(({ type, args }) => {
    const text = args.map((arg) => (arg.value !== undefined ? String(arg.value) : (arg.description ?? ""))).join(" ");
    consoleEntries.push({ type, text });
  });
  await client.Runtime.enable();
  await client.Page.enable();

  const evaluate = async <T>(expression: string): Promise<T> => {
    const reply = await client.Runtime.evaluate({ expression, awaitPromise: true, returnByValue: true });
    if (reply.exceptionDetails) {
      throw new Error(`page evaluation failed: ${reply.exceptionDetails.exception?.description ?? reply.exceptionDetails.text}`);
    }
    return reply.result.value as T;
  };

  const waitFor = async (expression: string, waitMs = 15_000) => {
    const deadline = Date.now() + waitMs;
    let lastError: unknown;
    while (Date.now() < deadline) {
      try {
        if (await evaluate<boolean>(`Boolean(${expression})`)) return;
      } catch (error) {
        lastError = error; // a navigation in progress destroys the context
      }
      await sleep(100);
    }
    throw new Error(`timed out waiting for ${expression}${lastError ? ` (${String(lastError)})` : ""}`);
  };

  const centerOf = async (selector: string) => {
    const rect = await evaluate<{ x: number; y: number } | null>(`(() => {
      const element = document.querySelector(${JSON.stringify(selector)});
      if (!element) return null;
      const box = element.getBoundingClientRect();
      return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
    })()`);
    if (!rect) throw new Error(`no element matches ${selector}`);
    return rect;
  };

  const callPageFunction = async <T>(sourceFragments: string[], args: unknown[]): Promise<T> => {
    const { Runtime } = client;
    const asyncPrototype = await Runtime.evaluate({ expression: "Object.getPrototypeOf(async function () {})" });
    const functionPrototype = await Runtime.evaluate({ expression: "Function.prototype" });
    for (const prototype of [asyncPrototype, functionPrototype]) {
      const { objects } = await Runtime.queryObjects({ prototypeObjectId: prototype.result.objectId });
      const found = await Runtime.callFunctionOn({
        objectId: objects.objectId,
        functionDeclaration: `function (fragments) {
          return this.find((candidate) => fragments.every((fragment) => Function.prototype.toString.call(candidate).includes(fragment)));
        }`,
        arguments: [{ value: sourceFragments }],
      });
      if (!found.result.objectId) continue;
      const reply = await Runtime.callFunctionOn({
        objectId: found.result.objectId,
        functionDeclaration: "function (...args) { return this(...args); }",
        arguments: args.map((value) => ({ value })),
        awaitPromise: true,
        returnByValue: true,
      });
      if (reply.exceptionDetails) throw new Error(`page function failed: ${reply.exceptionDetails.text}`);
      return reply.result.value as T;
    }
    throw new Error(`no page function contains ${JSON.stringify(sourceFragments)}`);
  };

  const session: HostSession = {
    process: child,
    client,
    dataHome,
    port,
    console: consoleEntries,
    output: () => output,
    evaluate,
    waitFor,
    waitForSelector: (selector, waitMs) => waitFor(`document.querySelector(${JSON.stringify(selector)})`, waitMs),
    centerOf,
    callPageFunction,
    async click(selector) {
      const { x, y } = await centerOf(selector);
      const base = { x, y, button: "left" as const, clickCount: 1 };
      await client.Input.dispatchMouseEvent({ type: "mouseMoved", x, y });
      await client.Input.dispatchMouseEvent({ type: "mousePressed", ...base });
      await client.Input.dispatchMouseEvent({ type: "mouseReleased", ...base });
    },
    async screenshot(name) {
      const { data } = await client.Page.captureScreenshot({ format: "png" });
      const png = Buffer.from(data, "base64");
      if (name) {
        await mkdir(ARTIFACTS_DIR, { recursive: true });
        await writeFile(path.join(ARTIFACTS_DIR, name), png);
      }
      return png;
    },
    exited,
    async stop() {
      await client.close().catch(() => {});
      await stopProcess(child);
      return exited;
    },
  };
  await waitFor("document.readyState === 'complete'", timeoutMs);
  return session;
}
