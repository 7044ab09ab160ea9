// Debian's Chromium driven through playwright-core, for the browser end-to-end tests and
// the first-load benchmark. Every launch gets a fresh profile folder, removed on close.
import { execFile } from "node:child_process";
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";
import { promisify } from "node:util";
import { chromium, type BrowserContext, type Page } from "playwright-core";

export const REPO_ROOT = path.resolve(import.meta.dirname, "../..");
export const ARTIFACTS_DIR = path.join(REPO_ROOT, "e2e/artifacts");
export const CHROMIUM_EXECUTABLE = process.env.VANTRO_CHROMIUM ?? "/usr/bin/chromium";

const CHROMIUM_FLAGS = [
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];

export interface BrowserSession {
  context: BrowserContext;
  page: Page;
  close(): Promise<void>;
}

const runningAsRoot = () => process.getuid?.() === 0;

/** Headless Chromium with a fresh profile; its sandbox is off only when running as root. */
export async function launchBrowser(): Promise<BrowserSession> {
  const userDataDir = await mkdtemp(path.join(tmpdir(), "vantro-chromium-"));
  const context = await chromium.launchPersistentContext(userDataDir, {
    executablePath: CHROMIUM_EXECUTABLE,
    headless: true,
    chromiumSandbox: !runningAsRoot(),
    args: CHROMIUM_FLAGS,
    viewport: { width: 1280, height: 800 },
  });
  const page = context.pages()[0] ?? (await context.newPage());
  return {
    context,
    page,
    async close() {
      await context.close().catch(() => {});
      await rm(userDataDir, { recursive: true, force: true });
    },
  };
}

export interface BuildUiOptions {
  /** Folder for the build, relative to the repository or absolute. */
  outDir: string;
  /** Compiles in the test-only hooks (see ui/core/e2eHooks.ts). */
  e2eHooks?: boolean;
}

/**
 * Builds the UI bundle into outDir. Type checking is the job of `npm run build -w ui`; the
 * tests only need the bundle.
 */
export async function buildUi({ outDir, e2eHooks = false }: BuildUiOptions): Promise<string> {
  const target = path.resolve(REPO_ROOT, outDir);
  await promisify(execFile)("npx", ["vite", "build", "--outDir", target, "--emptyOutDir", "--logLevel", "warn"], {
    cwd: path.join(REPO_ROOT, "ui"),
    env: { ...process.env, VITE_E2E_HOOKS: e2eHooks ? "true" : "" },
    maxBuffer: 16 * 1024 * 1024,
  });
  return target;
}
