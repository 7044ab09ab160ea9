// Starts a fresh reference service for one test file: its own process, a free loopback port,
// the seeded demo data. Resolves once the service prints its READY line.
import { spawn, type ChildProcess } from "node:child_process";
import path from "node:path";
import { fileURLToPath } from "node:url";

export interface DevService {
  url: string;
  stop(): Promise<void>;
}

export interface DevServiceOptions {
  env?: Record<string, string>;
  /** Serve this folder (normally ui/dist) at the service's root. */
  staticDir?: string;
  /** How long to wait for the READY line; default 30 s. */
  startTimeoutMs?: number;
}

const REPO_ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const READY_PATTERN = /^VANTRO_DEVSERVICE_READY (http:\/\/127\.0\.0\.1:\d+)\s*$/m;
const running = new Set<ChildProcess>();

process.once("exit", () => {
  for (const child of running) child.kill("SIGKILL");
});

function waitForExit(child: ChildProcess, timeoutMs: number): Promise<void> {
  return new Promise((resolve) => {
    if (child.exitCode !== null || child.signalCode !== null) return resolve();
    const timer = setTimeout(() => child.kill("SIGKILL"), timeoutMs);
    child.once("exit", () => {
      clearTimeout(timer);
      resolve();
    });
  });
}

export function startDevService(options: DevServiceOptions = {}): Promise<DevService> {
  const child = spawn(process.execPath, ["--import", "tsx", path.join(REPO_ROOT, "devservice/src/main.ts")], {
    cwd: REPO_ROOT,
    env: {
      ...process.env,
      VANTRO_DEVSERVICE_PORT: "0",
      ...(options.staticDir ? { VANTRO_DEVSERVICE_STATIC_DIR: path.resolve(REPO_ROOT, options.staticDir) } : {}),
      ...options.env,
    },
    stdio: ["ignore", "pipe", "pipe"],
  });
  running.add(child);
  child.once("exit", () => running.delete(child));

  let output = "";
  const stop = async () => {
    child.kill("SIGTERM");
    await waitForExit(child, 5000);
  };

  return new Promise<DevService>((resolve, reject) => {
    const fail = (reason: string) => {
      clearTimeout(timer);
      void stop();
      reject(new Error(`Reference service ${reason}. Output so far:\n${output || "(none)"}`));
    };
    const timeoutMs = options.startTimeoutMs ?? 30_000;
    const timer = setTimeout(() => fail(`did not report ready within ${timeoutMs} ms`), timeoutMs);
    const collect = (chunk: Buffer) => {
      // Keep only the tail: the pipes are drained for the whole run, the text is only for error messages.
      output = (output + chunk.toString()).slice(-64 * 1024);
      const match = READY_PATTERN.exec(output);
      if (match) {
        clearTimeout(timer);
        resolve({ url: match[1], stop });
      }
    };
    child.stdout!.on("data", collect);
    child.stderr!.on("data", collect);
    child.once("error", (err) => fail(`could not be started (${err.message})`));
    child.once("exit", (code, signal) => fail(`exited before it was ready (code ${code}, signal ${signal})`));
  });
}
