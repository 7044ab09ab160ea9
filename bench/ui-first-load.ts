// First-load cost of the UI: the production bundle served by a fresh reference service and
// opened in headless Chromium with a fresh profile per run (cold cache, signed out).
// Prints per-run figures and their medians; not a test, nothing here fails on a threshold.
//
//   node --import tsx bench/ui-first-load.ts [--runs 7] [--no-build]
import { readdir, readFile, stat } from "node:fs/promises";
import path from "node:path";
import { brotliCompressSync, constants as zlib } from "node:zlib";
import { buildUi, launchBrowser, REPO_ROOT } from "../e2e/lib/browser.ts";
import { startDevService } from "../e2e/lib/devservice.ts";

const BUNDLE_DIR = "bench/results/ui-dist";

interface RunFigures {
  scriptNames: string[];
  jsBytesBeforeInteractive: number;
  scriptsBeforeInteractive: number;
  msToInteractive: number;
}

function option(name: string, fallback: number): number {
  const index = process.argv.indexOf(name);
  return index >= 0 ? Number(process.argv[index + 1]) : fallback;
}

const median = (values: number[]) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const brotliSize = (data: Buffer) =>
  brotliCompressSync(data, { params: { [zlib.BROTLI_PARAM_QUALITY]: 11 } }).length;

const kb = (bytes: number) => `${(bytes / 1024).toFixed(1)} KB`;

/** Every script of the bundle, and the entry script index.html loads. */
async function bundleScripts(dir: string) {
  const assets = path.join(dir, "assets");
  const names = (await readdir(assets)).filter((name) => name.endsWith(".js"));
  const sizes = new Map<string, number>();
  for (const name of names) sizes.set(name, (await stat(path.join(assets, name))).size);
  const html = await readFile(path.join(dir, "index.html"), "utf8");
  const entry = html.match(/<script[^>]+src="\/assets\/([^"]+\.js)"/)?.[1];
  if (!entry) throw new Error("index.html names no entry script");
  return { sizes, entry, assets };
}

/** One cold load: JS fetched until the sign-in form can be used, and when that was. */
async function measureOnce(url: string): Promise<RunFigures> {
  const session = await launchBrowser();
  try {
    const { page } = session;
    await page.goto(url, { waitUntil: "commit" });
    // Interactive: the sign-in submit button is rendered and enabled; stamped in the page's
    // own clock (milliseconds since navigation start), checked every frame.
    const handle = await page.waitForFunction(
      () => {
        const submit = [...document.querySelectorAll<HTMLButtonElement>("button[type=submit]")].find(
          (button) => button.textContent?.trim() === "Zaloguj się",
        );
        return submit && !submit.disabled ? performance.now() : false;
      },
      null,
      { polling: "raf", timeout: 30_000 },
    );
    const interactiveAt = (await handle.jsonValue()) as number;
    const scripts = await page.evaluate((until) => {
      return performance
        .getEntriesByType("resource")
        .filter((entry) => new URL(entry.name).pathname.endsWith(".js"))
        .filter((entry) => (entry as PerformanceResourceTiming).responseEnd <= until)
        .map((entry) => ({ name: new URL(entry.name).pathname, size: (entry as PerformanceResourceTiming).decodedBodySize }));
    }, interactiveAt);
    return {
      scriptNames: scripts.map((script) => path.basename(script.name)),
      jsBytesBeforeInteractive: scripts.reduce((sum, script) => sum + script.size, 0),
      scriptsBeforeInteractive: scripts.length,
      msToInteractive: interactiveAt,
    };
  } finally {
    await session.close();
  }
}

async function main() {
  const runs = option("--runs", 7);
  const dir = process.argv.includes("--no-build") ? path.join(REPO_ROOT, BUNDLE_DIR) : await buildUi({ outDir: BUNDLE_DIR });
  const { sizes, entry, assets } = await bundleScripts(dir);
  const totalJs = [...sizes.values()].reduce((sum, size) => sum + size, 0);
  const entryBytes = await readFile(path.join(assets, entry));

  const service = await startDevService({ staticDir: dir });
  const results: RunFigures[] = [];
  try {
    await measureOnce(service.url); // warm-up: service start-up and disk caches
    for (let run = 1; run <= runs; run++) {
      const figures = await measureOnce(service.url);
      results.push(figures);
      console.log(
        `run ${run}: ${kb(figures.jsBytesBeforeInteractive)} JS in ${figures.scriptsBeforeInteractive} scripts, interactive after ${figures.msToInteractive.toFixed(0)} ms`,
      );
    }
  } finally {
    await service.stop();
  }

  const fetched = median(results.map((r) => r.jsBytesBeforeInteractive));
  console.log("\nUI first load (medians of %d cold runs, headless Chromium, signed out)", runs);
  console.log(`  JS fetched before the sign-in screen is interactive: ${kb(fetched)} (${fetched} bytes)`);
  console.log(`  total JS of the bundle:                              ${kb(totalJs)} (${totalJs} bytes, ${sizes.size} files)`);
  console.log(`  ratio fetched / total:                               ${(fetched / totalJs).toFixed(3)} (target <= 0.5)`);
  const firstScreen = results[0]?.scriptNames ?? [];
  let firstScreenBrotli = 0;
  for (const name of firstScreen) firstScreenBrotli += brotliSize(await readFile(path.join(assets, name)));
  console.log(`  Brotli size of the scripts fetched before that:      ${kb(firstScreenBrotli)} (${firstScreen.join(", ")})`);
  console.log(`  main script ${entry}: ${kb(entryBytes.length)} raw, ${kb(brotliSize(entryBytes))} Brotli (target < 200 KB)`);
  console.log(`  time to an interactive sign-in screen:               ${median(results.map((r) => r.msToInteractive)).toFixed(0)} ms`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
