// Start-up figures of the desktop host against the smallest Qt WebEngine window showing
// the same UI build from plain files, side by side in one run, medians over several runs:
//   (a) time from process start to the page's first paint,
//   (b) peak resident memory after load, summed over the process and its QtWebEngineProcess children,
// plus serving the largest embedded asset against copying the same bytes.
//
//   node --import tsx bench/host-startup.ts [runs]      (needs build/ with the bench targets)
import { execFileSync, spawn } from "node:child_process";
import { readdirSync, readFileSync } from "node:fs";
import path from "node:path";
import CDP from "chrome-remote-interface";
import { freePort, HOST_EXECUTABLE, REPO_ROOT, temporaryDataHome, UI_DIST } from "../e2e/lib/host.ts";
import { startXvfb, stopProcess } from "../e2e/lib/xvfb.ts";

const runs = Number(process.argv[2] ?? 5);
const BENCH_DIR = path.join(REPO_ROOT, "build/host/bench");
const PLAIN_WINDOW = path.join(BENCH_DIR, "vantro_bench_plain_window");
const ASSET_SERVE = path.join(BENCH_DIR, "vantro_bench_asset_serve");
const SETTLE_MS = 3_000;

interface Sample {
  firstPaintMs: number;
  peakRssMiB: number;
}

const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));
const median = (values: number[]) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

function descendants(root: number): number[] {
  const children = new Map<number, number[]>();
  for (const entry of readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, "utf8");
      const parent = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
      children.set(parent, [...(children.get(parent) ?? []), Number(entry)]);
    } catch {
      // gone meanwhile
    }
  }
  const all = [root];
  for (let i = 0; i < all.length; i++) all.push(...(children.get(all[i]) ?? []));
  return all;
}

function peakRssKiB(pid: number): number {
  try {
    const match = readFileSync(`/proc/${pid}/status`, "utf8").match(/^VmHWM:\s+(\d+) kB/m);
    return match ? Number(match[1]) : 0;
  } catch {
    return 0;
  }
}

async function measure(kind: "host" | "plain", display: string): Promise<Sample> {
  const port = await freePort();
  const dataHome = await temporaryDataHome();
  const env: NodeJS.ProcessEnv = { ...process.env, DISPLAY: display, XDG_DATA_HOME: dataHome };
  // Both get the same remote debugging (the host through its own switch).
  if (kind === "host") env.VANTRO_REMOTE_DEBUGGING_PORT = String(port);
  else env.QTWEBENGINE_REMOTE_DEBUGGING = `127.0.0.1:${port}`;
  if (kind === "plain" && process.getuid?.() === 0) env.QTWEBENGINE_DISABLE_SANDBOX = "1"; // as the host does for root
  const startedAt = Date.now();
  const child =
    kind === "host"
      ? spawn(HOST_EXECUTABLE, [], { env, stdio: "ignore" })
      : spawn(PLAIN_WINDOW, [UI_DIST, dataHome], { env, stdio: "ignore" });
  try {
    let client: CDP.Client | undefined;
    const deadline = Date.now() + 60_000;
    while (!client && Date.now() < deadline) {
      try {
        const targets = (await (await fetch(`http://127.0.0.1:${port}/json/list`)).json()) as { id: string; type: string }[];
        const page = targets.find((target) => target.type === "page");
        if (page) client = await CDP({ host: "127.0.0.1", port, target: page.id });
      } catch {
        await sleep(25);
      }
    }
    if (!client) throw new Error(`${kind}: no debugging target`);
    let paintEpoch: number | null = null;
    while (paintEpoch === null && Date.now() < deadline) {
      const { result } = await client.Runtime.evaluate({
        expression: `(() => {
          const paint = performance.getEntriesByName("first-paint")[0] ?? performance.getEntriesByName("first-contentful-paint")[0];
          return paint && document.querySelector("#root")?.childElementCount ? performance.timeOrigin + paint.startTime : null;
        })()`,
        returnByValue: true,
      });
      paintEpoch = result.value ?? null;
      if (paintEpoch === null) await sleep(25);
    }
    if (paintEpoch === null) throw new Error(`${kind}: no first paint`);
    await client.close();
    await sleep(SETTLE_MS);
    const peakKiB = descendants(child.pid!).reduce((sum, pid) => sum + peakRssKiB(pid), 0);
    return { firstPaintMs: paintEpoch - startedAt, peakRssMiB: peakKiB / 1024 };
  } finally {
    await stopProcess(child);
  }
}

async function main() {
  execFileSync("cmake", ["--build", path.join(REPO_ROOT, "build"), "--target", "vantro", "vantro_bench_plain_window", "vantro_bench_asset_serve"], {
    stdio: "ignore",
  });
  const xvfb = await startXvfb();
  const samples = { host: [] as Sample[], plain: [] as Sample[] };
  try {
    await measure("host", xvfb.display); // warm the disk cache for both, not counted
    await measure("plain", xvfb.display);
    for (let run = 0; run < runs; run++) {
      for (const kind of run % 2 ? (["plain", "host"] as const) : (["host", "plain"] as const)) {
        samples[kind].push(await measure(kind, xvfb.display));
      }
    }
  } finally {
    await xvfb.stop();
  }
  const row = (label: string, pick: (sample: Sample) => number, unit: string) => {
    const host = median(samples.host.map(pick));
    const plain = median(samples.plain.map(pick));
    console.log(
      `${label.padEnd(34)} host ${host.toFixed(1).padStart(8)} ${unit}   plain window ${plain.toFixed(1).padStart(8)} ${unit}   ratio ${(host / plain).toFixed(2)}x (target <= 1.20x)`,
    );
  };
  console.log(`Start-up, medians of ${runs} runs each (interleaved, one warm-up run each not counted):`);
  row("process start -> first paint", (sample) => sample.firstPaintMs, "ms");
  row("peak resident memory after load", (sample) => sample.peakRssMiB, "MiB");
  console.log("\nAsset serving:");
  process.stdout.write(execFileSync(ASSET_SERVE, ["300"], { encoding: "utf8" }));
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
