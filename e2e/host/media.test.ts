// Sound without a user gesture and media capture for the app's own page only.
import assert from "node:assert/strict";
import { createServer, type Server } from "node:http";
import type { AddressInfo } from "node:net";
import { after, before, describe, it } from "node:test";
import { startHost, type HostSession } from "../lib/host";
import { startXvfb, type VirtualDisplay } from "../lib/xvfb";

// A page of another origin that asks for the microphone and reports the outcome to its parent.
const FOREIGN_PAGE = `<!doctype html><script>
  navigator.mediaDevices.getUserMedia({ audio: true }).then(
    (stream) => parent.postMessage("granted:" + stream.getTracks().length, "*"),
    (error) => parent.postMessage("refused:" + error.name, "*"),
  );
</script>`;

describe("sound and media capture in the host", () => {
  let xvfb: VirtualDisplay;
  let host: HostSession;
  let foreign: Server;
  let foreignOrigin: string;

  before(async () => {
    xvfb = await startXvfb();
    foreign = createServer((_, reply) => reply.writeHead(200, { "content-type": "text/html" }).end(FOREIGN_PAGE));
    await new Promise<void>((resolve) => foreign.listen(0, "127.0.0.1", resolve));
    foreignOrigin = `http://127.0.0.1:${(foreign.address() as AddressInfo).port}`;
    // Fake capture devices, but no fake permission prompt: the host's own policy decides.
    host = await startHost({
      display: xvfb.display,
      env: { QTWEBENGINE_CHROMIUM_FLAGS: "--use-fake-device-for-media-stream" },
    });
    await host.waitForSelector("[aria-label='Zamknij']");
  });
  after(async () => {
    await host?.stop();
    foreign?.close();
    await xvfb?.stop();
  });

  it("lets the page start audio before any user gesture", async () => {
    const state = await host.evaluate<string>(`(async () => {
      const context = new AudioContext();
      const tone = context.createOscillator();
      tone.connect(context.destination);
      tone.start();
      for (let i = 0; i < 20 && context.state !== "running"; i++) await new Promise((r) => setTimeout(r, 50));
      return context.state;
    })()`);
    assert.equal(state, "running", "an audio context created without a gesture runs at once");
  });

  it("grants microphone and camera to the app's own page without a prompt", async () => {
    const tracks = await host.evaluate<string[]>(`navigator.mediaDevices
      .getUserMedia({ audio: true, video: true })
      .then((stream) => stream.getTracks().map((track) => track.kind).sort(), (error) => ["refused:" + error.name])`);
    assert.deepEqual(tracks, ["audio", "video"]);
  });

  it("refuses capture to a frame of another origin", async () => {
    const outcome = await host.evaluate<string>(`new Promise((resolve) => {
      addEventListener("message", (event) => resolve(event.data), { once: true });
      const frame = document.createElement("iframe");
      frame.allow = "microphone; camera";
      frame.src = ${JSON.stringify(foreignOrigin)};
      document.body.append(frame);
      setTimeout(() => resolve("no answer"), 8000);
    })`);
    assert.equal(outcome, "refused:NotAllowedError");
  });
});
