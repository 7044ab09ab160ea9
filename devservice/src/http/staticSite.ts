import { existsSync } from "node:fs";
import path from "node:path";
import express, { Router } from "express";
import type { ServiceContext } from "../context.js";

const SERVICE_PREFIXES = ["/api", "/files", "/socket.io"];

/** The browser build's runtime settings: point it at this very service. */
export function runtimeConfigRoute(ctx: ServiceContext): Router {
  const router = Router();
  router.get("/vantro-config.json", (_req, res) => {
    res.setHeader("Cache-Control", "no-store");
    res.json({ apiBaseUrl: ctx.origin(), publicWebUrl: ctx.origin() });
  });
  return router;
}

/** Serves ui/dist; paths the app routes itself (e.g. /oauth2) fall back to index.html. */
export function staticSite(dir: string): Router {
  const root = path.resolve(dir);
  const index = path.join(root, "index.html");
  if (!existsSync(index)) throw new Error(`VANTRO_DEVSERVICE_STATIC_DIR has no index.html: ${root}`);
  const router = Router();
  router.use(express.static(root, { index: "index.html", dotfiles: "ignore", fallthrough: true }));
  router.use((req, res, next) => {
    const isServicePath = SERVICE_PREFIXES.some((p) => req.path === p || req.path.startsWith(`${p}/`));
    if ((req.method !== "GET" && req.method !== "HEAD") || isServicePath) return next();
    res.sendFile(index);
  });
  return router;
}
