import { randomBytes } from "node:crypto";
import { Router, type Response } from "express";
import type { ServiceContext } from "../context.js";
import { currentUser, requireAuth } from "../http/authenticate.js";
import { badRequest, HttpError, notFound } from "../http/errors.js";
import { bodyOf, optionalString } from "../http/validate.js";
import { isInlineType, parseDataUrl, sanitizeFilename } from "../files/dataUrl.js";

const KINDS = ["attachment", "avatar", "banner"];

export function sendStoredFile(res: Response, file: { filename: string; mimeType: string; data: Buffer }): void {
  const inline = isInlineType(file.mimeType);
  res.setHeader("Content-Type", file.mimeType);
  res.setHeader("X-Content-Type-Options", "nosniff");
  res.setHeader("Content-Security-Policy", "default-src 'none'; sandbox");
  res.setHeader("Cache-Control", "private, max-age=86400");
  res.setHeader(
    "Content-Disposition",
    `${inline ? "inline" : "attachment"}; filename*=UTF-8''${encodeURIComponent(file.filename)}`,
  );
  res.end(file.data);
}

export function uploadRoutes(ctx: ServiceContext): Router {
  const router = Router();
  router.post("/", requireAuth(ctx), (req, res) => {
    const body = bodyOf(req.body);
    const kind = optionalString(body, "type", 20) ?? "attachment";
    if (!KINDS.includes(kind)) throw badRequest(`Nieznany rodzaj pliku: ${kind}`);
    const { mimeType, data } = parseDataUrl(body.fileData);
    const limit = ctx.config.maxUploadBytes;
    if (data.length > limit) throw new HttpError(413, `Plik jest za duży (maks. ${Math.round(limit / 1024 / 1024)} MB)`);
    if (data.length === 0) throw badRequest("Plik jest pusty");
    const filename = sanitizeFilename(body.filename);
    // Random ids: files are fetched without a token (img tags), so the address itself must be unguessable.
    const id = randomBytes(12).toString("hex");
    ctx.state.files.set(id, { id, filename, mimeType, data, ownerId: currentUser(req).id, kind });
    const url = `/files/${id}/${encodeURIComponent(filename)}`;
    res.status(201).json({ url, id, filename, size: data.length, mimeType });
  });
  return router;
}

/** Served outside /api so the relative upload URL works with the service origin in front of it. */
export function fileRoutes(ctx: ServiceContext): Router {
  const router = Router();
  router.get("/:id/:name", (req, res) => {
    const file = ctx.state.files.get(req.params.id);
    if (!file) throw notFound("Nie znaleziono pliku");
    sendStoredFile(res, file);
  });
  return router;
}
