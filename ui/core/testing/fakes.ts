// Test doubles shared by the client-core tests: a scripted service behind `fetch`, a fake
// desktop host bridge, and helpers for local storage. Only tests import this file.
import { vi } from "vitest";
import { apiRoot } from "../api/addresses";

export interface FakeReply {
  status?: number;
  statusText?: string;
  /** An object is sent as JSON; a string is sent as it stands. */
  body?: unknown;
  /** Simulates a connection failure instead of a reply. */
  networkError?: boolean;
}

export interface RecordedCall {
  url: string;
  /** "METHOD /path" below the API root (or the full URL for other addresses). */
  route: string;
  method: string;
  headers: Record<string, string>;
  body: unknown;
}

type Route = FakeReply | ((call: RecordedCall) => FakeReply | Promise<FakeReply>);

/** Replaces `fetch` with a scripted service; unknown routes answer 404 {error:"not found"}. */
export function installFakeFetch(routes: Record<string, Route> = {}) {
  const calls: RecordedCall[] = [];
  const fetchMock = vi.fn(async (url: string, init: RequestInit = {}) => {
    const method = (init.method ?? "GET").toUpperCase();
    const root = apiRoot();
    const path = url.startsWith(root) ? url.slice(root.length) : url;
    const call: RecordedCall = {
      url,
      route: `${method} ${path}`,
      method,
      headers: { ...(init.headers as Record<string, string>) },
      body: typeof init.body === "string" ? JSON.parse(init.body) : init.body,
    };
    calls.push(call);
    const route = routes[call.route];
    const reply: FakeReply =
      route === undefined ? { status: 404, body: { error: "not found" } } : typeof route === "function" ? await route(call) : route;
    if (reply.networkError) throw new TypeError("Failed to fetch");
    const status = reply.status ?? 200;
    const text =
      reply.body === undefined ? "" : typeof reply.body === "string" ? reply.body : JSON.stringify(reply.body);
    return {
      ok: status >= 200 && status < 300,
      status,
      statusText: reply.statusText ?? "",
      text: async () => text,
      json: async () => JSON.parse(text),
    };
  });
  vi.stubGlobal("fetch", fetchMock);
  return { calls, fetchMock, routes: () => calls.map((call) => call.route) };
}

export type HostHandler = (args: Record<string, unknown>) => unknown;

/**
 * Puts a fake desktop host bridge on the window. A handler's return value is the command's
 * answer; a thrown value becomes the command's error text.
 */
export function installFakeHost(handlers: Record<string, HostHandler> = {}) {
  const invoke = vi.fn(async (name: string, args: Record<string, unknown>) => {
    const handler = handlers[name];
    if (!handler) throw `unknown command ${name}`;
    return handler(args);
  });
  window.__VANTRO_HOST__ = { shell: "Vantro Host", invoke, window: vi.fn(async () => undefined) };
  return { invoke, commands: () => invoke.mock.calls.map(([name]) => name) };
}

export function removeFakeHost(): void {
  delete window.__VANTRO_HOST__;
}

/** Lets pending promise chains (requests started without awaiting) run to their end. */
export async function settle(rounds = 10): Promise<void> {
  for (let round = 0; round < rounds; round++) await new Promise((resolve) => setTimeout(resolve, 0));
}

export function writePersisted(state: Record<string, unknown>, version: unknown = 0): void {
  localStorage.setItem("vantro-store-v4", JSON.stringify({ state, version }));
}

export function readPersisted(): { state: Record<string, unknown>; version: unknown } | null {
  const text = localStorage.getItem("vantro-store-v4");
  return text === null ? null : JSON.parse(text);
}

/** Makes every local-storage call throw, as a locked-down profile does. */
export function breakLocalStorage() {
  const fail = () => {
    throw new DOMException("storage disabled", "SecurityError");
  };
  return [
    vi.spyOn(Storage.prototype, "getItem").mockImplementation(fail),
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(fail),
    vi.spyOn(Storage.prototype, "removeItem").mockImplementation(fail),
  ];
}
