import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { createPublicKey, verify } from "node:crypto";
import { request } from "node:http";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { startTestService, type TestService } from "../testing/harness.js";

let svc: TestService;
let demo: string;
let staticDir: string;
beforeAll(async () => {
  staticDir = mkdtempSync(path.join(tmpdir(), "vantro-static-"));
  writeFileSync(path.join(staticDir, "index.html"), "<!doctype html><title>Vantro</title>");
  writeFileSync(path.join(staticDir, "app.js"), "console.log(1)");
  svc = await startTestService({ VANTRO_DEVSERVICE_STATIC_DIR: staticDir, VANTRO_DEVSERVICE_MAX_UPLOAD_MB: "1" });
  demo = await svc.login("demo");
});
afterAll(() => svc.close());

describe("CORS", () => {
  const preflight = (origin: string) =>
    fetch(`${svc.url}/api/auth/login`, {
      method: "OPTIONS",
      headers: { Origin: origin, "Access-Control-Request-Method": "POST", "Access-Control-Request-Headers": "content-type,authorization" },
    });

  it.each([
    ["vantro://app", true],
    ["http://127.0.0.1:5173", true],
    ["http://localhost:4173", true],
    ["self", true],
    ["https://evil.example", false],
    ["http://127.0.0.1.evil.example:80", false],
    ["http://localhost", false],
  ])("preflight from %s allowed: %s", async (origin, allowed) => {
    const actual = origin === "self" ? svc.url : origin;
    const reply = await preflight(actual);
    expect(reply.status).toBe(204);
    expect(reply.headers.get("access-control-allow-origin")).toBe(allowed ? actual : null);
    if (allowed) expect(reply.headers.get("access-control-allow-headers")).toMatch(/Authorization/i);
  });

  it("marks real replies for the app origin too", async () => {
    const reply = await fetch(`${svc.url}/api/auth/me`, { headers: { Origin: "vantro://app", Authorization: `Bearer ${demo}` } });
    expect(reply.headers.get("access-control-allow-origin")).toBe("vantro://app");
  });
});

describe("authentication is required", () => {
  it.each([
    ["GET", "/api/auth/me"],
    ["PUT", "/api/auth/me"],
    ["GET", "/api/auth/connections"],
    ["GET", "/api/users/friends"],
    ["GET", "/api/users/friends/requests"],
    ["GET", "/api/users/search?q=a"],
    ["POST", "/api/users/friends/u-2"],
    ["GET", "/api/guilds"],
    ["POST", "/api/guilds"],
    ["GET", "/api/guilds/g-1"],
    ["GET", "/api/fivem/g-1/buttons"],
    ["GET", "/api/applications/bot/100000000000000001"],
    ["POST", "/api/upload"],
    ["POST", "/api/updates/publish"],
    ["POST", "/api/auth/logout-all"],
  ])("%s %s without a token is 401", async (method, urlPath) => {
    const reply = await svc.call(method, urlPath, { body: method === "GET" ? undefined : {} });
    expect(reply.status).toBe(401);
    expect(reply.body).toEqual({ error: "Brak tokenu dostępu. Zaloguj się ponownie." });
  });

  it.each([
    ["POST", "/api/auth/forgot-password", { email: "x@y.pl" }, 200],
    ["GET", "/api/updates/latest?channel=stable", undefined, 404],
  ])("%s %s is open", async (method, urlPath, body, status) => {
    expect((await svc.call(method, urlPath, { body })).status).toBe(status);
  });

  it("answers unknown API paths and bad JSON with an error text", async () => {
    expect(await svc.call("GET", "/api/nie-ma")).toMatchObject({ status: 404, body: { error: "Nie znaleziono: GET /api/nie-ma" } });
    expect(await svc.call("POST", "/api/auth/login", { body: "{zepsuty" })).toMatchObject({ status: 400, body: { error: "Nieprawidłowy format JSON w treści żądania" } });
    expect(await svc.call("POST", "/api/auth/login", { body: "[1,2]" })).toMatchObject({ status: 400, body: { error: "Treść żądania musi być obiektem JSON" } });
  });
});

describe("upload", () => {
  const upload = (body: Record<string, unknown>) => svc.call("POST", "/api/upload", { token: demo, body });
  const png = Buffer.from("89504e470d0a1a0a0000000d49484452", "hex");

  it("stores a data URL and serves it at the relative URL with its type", async () => {
    const reply = await upload({ fileData: `data:image/png;base64,${png.toString("base64")}`, filename: "../../moje zdjęcie.png", type: "attachment" });
    expect(reply.status).toBe(201);
    expect(reply.body.url).toMatch(/^\/files\/[0-9a-f]{24}\/moje_zdj%C4%99cie\.png$/);
    const file = await fetch(`${svc.url}${reply.body.url}`);
    expect(file.status).toBe(200);
    expect(file.headers.get("content-type")).toBe("image/png");
    expect(file.headers.get("x-content-type-options")).toBe("nosniff");
    expect(Buffer.from(await file.arrayBuffer())).toEqual(png);
  });

  it("serves active content as a download, never inline", async () => {
    const reply = await upload({ fileData: `data:text/html;base64,${Buffer.from("<script>alert(1)</script>").toString("base64")}`, filename: "x.html", type: "attachment" });
    const file = await fetch(`${svc.url}${reply.body.url}`);
    expect(file.headers.get("content-disposition")).toMatch(/^attachment;/);
    expect(file.headers.get("content-security-policy")).toContain("sandbox");
  });

  it.each([
    ["not a data URL", { fileData: "hello", filename: "a.txt" }, 400],
    ["broken Base64", { fileData: "data:text/plain;base64,@@@@", filename: "a.txt" }, 400],
    ["an unknown kind", { fileData: "data:text/plain;base64,aGk=", filename: "a.txt", type: "exe" }, 400],
    ["an empty file", { fileData: "data:text/plain;base64,", filename: "a.txt" }, 400],
    ["a file over the limit", { fileData: `data:application/octet-stream;base64,${Buffer.alloc(1024 * 1024 + 1).toString("base64")}`, filename: "big.bin" }, 413],
  ])("refuses %s", async (_label, body, status) => {
    const reply = await upload(body);
    expect(reply.status).toBe(status);
    expect(reply.body.error).toEqual(expect.any(String));
  });

  it("refuses a body beyond the request limit with 413 and an error text", async () => {
    const reply = await upload({ fileData: `data:application/octet-stream;base64,${"A".repeat(2 * 1024 * 1024)}`, filename: "x" });
    expect(reply).toMatchObject({ status: 413, body: { error: expect.stringContaining("za duże") } });
  });

  it("answers 404 for unknown files", async () => {
    expect((await fetch(`${svc.url}/files/0000/nic.png`)).status).toBe(404);
  });
});

describe("updates", () => {
  it("answers 404 with an error on a channel without releases, then the newest release", async () => {
    const none = await svc.call("GET", "/api/updates/latest?channel=beta");
    expect(none).toMatchObject({ status: 404, body: { error: 'Brak wydań na kanale "beta"' } });
    await svc.call("POST", "/api/_test/releases", { body: { channel: "beta", version: "1.1.0", releaseNotes: ["Nowość"], mandatory: true } });
    const fileBase64 = Buffer.from("nowy plik wykonywalny").toString("base64");
    await svc.call("POST", "/api/_test/releases", { body: { channel: "beta", version: "1.2.0", fileBase64 } });
    const latest = await svc.call("GET", "/api/updates/latest?channel=beta");
    expect(latest.body).toEqual(expect.objectContaining({ version: "1.2.0", releaseNotes: [], mandatory: false, sha256: expect.stringMatching(/^[0-9a-f]{64}$/), signature: expect.any(String) }));
    expect((await svc.call("GET", "/api/updates/latest?channel=stable")).status).toBe(404);

    const download = await fetch(latest.body.downloadUrl);
    const bytes = Buffer.from(await download.arrayBuffer());
    expect(bytes.toString()).toBe("nowy plik wykonywalny");
    const { publicKeyBase64 } = (await svc.call("GET", "/api/_test/update-key")).body;
    const key = createPublicKey({ key: Buffer.concat([Buffer.from("302a300506032b6570032100", "hex"), Buffer.from(publicKeyBase64, "base64")]), format: "der", type: "spki" });
    expect(verify(null, bytes, key, Buffer.from(latest.body.signature, "base64"))).toBe(true);
  });

  it("publishing through the API is for platform admins", async () => {
    const body = { version: "2.0.0", channel: "nightly", fileBase64: Buffer.from("x").toString("base64"), mandatory: false, releaseNotes: ["a", " ", "b "] };
    expect((await svc.call("POST", "/api/updates/publish", { token: demo, body })).status).toBe(403);
    const ok = await svc.call("POST", "/api/updates/publish", { token: await svc.login("ola"), body });
    expect(ok.status).toBe(201);
    expect(ok.body.release).toMatchObject({ version: "2.0.0", channel: "nightly", releaseNotes: ["a", "b"] });
    const bad = await svc.call("POST", "/api/updates/publish", { token: await svc.login("ola"), body: { ...body, version: "jutro" } });
    expect(bad.status).toBe(400);
  });
});

/** Raw request: fetch will not send a custom Host header. */
function rawRequest(method: string, urlPath: string, headers: Record<string, string>): Promise<{ status: number; body: unknown }> {
  return new Promise((resolve, reject) => {
    const req = request(`${svc.url}${urlPath}`, { method, headers }, (res) => {
      let text = "";
      res.on("data", (chunk) => (text += chunk));
      res.on("end", () => resolve({ status: res.statusCode ?? 0, body: JSON.parse(text) }));
    });
    req.on("error", reject);
    req.end();
  });
}

describe("loopback-only test endpoints", () => {
  it.each([
    ["a foreign Host header (DNS rebinding)", { Host: "evil.example" }],
    ["a foreign page's Origin", { Origin: "https://evil.example" }],
  ])("refuse %s", async (_label, headers) => {
    for (const [method, urlPath] of [["POST", "/api/_test/reset"], ["GET", "/api/_test/reset-codes/demo@vantro.local"]]) {
      const reply = await rawRequest(method, urlPath, headers);
      expect(reply).toEqual({ status: 403, body: { error: "Ten punkt końcowy jest dostępny tylko lokalnie" } });
    }
  });

  it("reseed restores the seeded data", async () => {
    await svc.call("PUT", "/api/auth/me", { token: demo, body: { displayName: "Zmieniony" } });
    expect((await svc.call("POST", "/api/_test/reset")).status).toBe(200);
    const token = await svc.login("demo");
    expect((await svc.call("GET", "/api/auth/me", { token })).body.displayName).toBe("Demo Vantro");
    demo = token;
  });
});

describe("static browser build", () => {
  it("serves files, falls back to index.html and publishes its runtime settings", async () => {
    expect(await (await fetch(`${svc.url}/app.js`)).text()).toBe("console.log(1)");
    const fallback = await fetch(`${svc.url}/oauth2/authorize?client_id=1`);
    expect(fallback.headers.get("content-type")).toMatch(/text\/html/);
    expect(await fallback.text()).toContain("<title>Vantro</title>");
    expect(await (await fetch(`${svc.url}/vantro-config.json`)).json()).toEqual({ apiBaseUrl: svc.url, publicWebUrl: svc.url });
    // API paths never fall back to the page.
    expect((await fetch(`${svc.url}/api/unknown`)).headers.get("content-type")).toMatch(/json/);
  });
});
