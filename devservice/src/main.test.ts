// The real start command, through the harness the end-to-end tests use.
import { describe, expect, it } from "vitest";
import { startDevService } from "../../e2e/lib/devservice.js";

describe("devservice process", () => {
  it("reports READY on a free port, serves the seed and stops", async () => {
    const service = await startDevService({ env: { VANTRO_DEVSERVICE_DEMO_PASSWORD: "proc-pass" } });
    expect(service.url).toMatch(/^http:\/\/127\.0\.0\.1:\d+$/);
    const login = await fetch(`${service.url}/api/auth/login`, {
      method: "POST",
      headers: { "Content-Type": "application/json" },
      body: JSON.stringify({ loginIdentifier: "demo", password: "proc-pass" }),
    });
    expect(login.status).toBe(200);
    await service.stop();
    await expect(fetch(`${service.url}/api/updates/latest`)).rejects.toThrow();
  });

  it("fails with the service's own output when it cannot start", async () => {
    await expect(startDevService({ env: { VANTRO_DEVSERVICE_PORT: "not-a-port" } })).rejects.toThrow(
      /exited before it was ready[\s\S]*VANTRO_DEVSERVICE_PORT must be an integer/,
    );
  });
});
