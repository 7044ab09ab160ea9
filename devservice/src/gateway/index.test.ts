import { io as connect, type Socket } from "socket.io-client";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { startTestService, type TestService } from "../testing/harness.js";
import { startService } from "../app.js";
import { loadConfig } from "../config.js";
import { memoryLogger } from "../log.js";
import { userRoom, type GatewayHandler } from "./index.js";

let svc: TestService;
const sockets: Socket[] = [];

// A stand-in event family: answers with who the socket is and which rooms it joined.
const whoAmI: GatewayHandler = (socket) => {
  socket.on("test:whoami", (ack: (value: unknown) => void) => ack({ userId: socket.data.userId, rooms: [...socket.rooms] }));
};

beforeAll(async () => {
  svc = await startTestService();
});
afterAll(async () => {
  for (const socket of sockets) socket.disconnect();
  await svc.close();
});

function open(token: unknown, extra: Record<string, unknown> = {}): Socket {
  const socket = connect(svc.url, { path: "/socket.io", auth: { token }, transports: ["websocket"], reconnection: false, ...extra });
  sockets.push(socket);
  return socket;
}

function outcome(socket: Socket): Promise<{ connected: true } | { connected: false; message: string }> {
  return new Promise((resolve) => {
    socket.once("connect", () => resolve({ connected: true }));
    socket.once("connect_error", (err) => resolve({ connected: false, message: err.message }));
  });
}

describe("gateway handshake", () => {
  it.each([
    ["no token", "", "Brak tokenu dostępu. Zaloguj się ponownie."],
    ["a forged token", "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.e30.AAAA", "Nieprawidłowy token dostępu"],
    ["a non-text token", 42, "Brak tokenu dostępu. Zaloguj się ponownie."],
  ])("refuses %s", async (_label, token, message) => {
    expect(await outcome(open(token))).toEqual({ connected: false, message });
  });

  it("refuses an expired token", async () => {
    const token = await svc.login("demo");
    svc.ctx.clock.advance(16 * 60 * 1000);
    try {
      expect(await outcome(open(token))).toEqual({ connected: false, message: "Token dostępu wygasł. Zaloguj się ponownie." });
    } finally {
      svc.ctx.clock.reset();
    }
  });

  it("accepts a valid token over websocket and polling", async () => {
    const token = await svc.login("demo");
    expect(await outcome(open(token))).toEqual({ connected: true });
    expect(await outcome(open(token, { transports: ["polling"] }))).toEqual({ connected: true });
  });
});

describe("handler registration", () => {
  it("runs registered handlers on each connection, already in the user's room", async () => {
    const service = await startService(loadConfig({ VANTRO_DEVSERVICE_PORT: "0", VANTRO_DEVSERVICE_DEMO_PASSWORD: "pass123" }), {
      log: memoryLogger(),
      gatewayHandlers: [whoAmI],
    });
    try {
      const login = await fetch(`${service.url}/api/auth/login`, {
        method: "POST",
        headers: { "Content-Type": "application/json" },
        body: JSON.stringify({ loginIdentifier: "kuba", password: "pass123" }),
      });
      const { token } = (await login.json()) as { token: string };
      const socket = connect(service.url, { auth: { token }, transports: ["websocket"], reconnection: false });
      sockets.push(socket);
      const reply = (await socket.timeout(5000).emitWithAck("test:whoami")) as { userId: string; rooms: string[] };
      expect(reply.userId).toBe("u-3");
      expect(reply.rooms).toContain(userRoom("u-3"));
      socket.disconnect();
    } finally {
      await service.close();
    }
  });
});
