import { Router, type Request } from "express";
import type { ServiceContext } from "../context.js";
import { requireAuth, requirePlatformAdmin } from "../http/authenticate.js";
import { badRequest, notFound } from "../http/errors.js";
import { bodyOf, optionalBoolean, requiredString, type Body } from "../http/validate.js";
import { decodeBase64 } from "../files/dataUrl.js";
import type { Release } from "../state/types.js";
import { sendStoredFile } from "./upload.js";

export const RELEASE_CHANNELS = ["stable", "beta", "nightly"];
const VERSION_PATTERN = /^v?\d+(\.\d+){0,3}([-+][0-9A-Za-z.-]+)?$/;

function releaseNotes(value: unknown): string[] {
  if (value === undefined || value === null) return [];
  if (!Array.isArray(value) || !value.every((n) => typeof n === "string")) throw badRequest('Pole "releaseNotes" musi być listą tekstów');
  return value.map((n) => n.trim()).filter(Boolean);
}

export function releaseChannel(value: unknown): string {
  if (typeof value !== "string" || !RELEASE_CHANNELS.includes(value)) {
    throw badRequest(`Kanał musi być jednym z: ${RELEASE_CHANNELS.join(", ")}`);
  }
  return value;
}

export function updateRecord(release: Release) {
  const { version, downloadUrl, sha256, signature, releaseNotes, mandatory, channel, publishedAt } = release;
  return { version, downloadUrl, sha256, signature, releaseNotes, mandatory, channel, publishedAt };
}

/** Stores the file, signs it and makes it the channel's latest release. */
export function publishRelease(ctx: ServiceContext, body: Body, file: Buffer): Release {
  const version = requiredString(body, "version", "version", 64).trim();
  if (!VERSION_PATTERN.test(version)) throw badRequest("Wersja musi mieć postać SemVer, np. 1.1.0");
  const channel = releaseChannel(body.channel ?? "stable");
  const id = ctx.state.nextId("rel");
  const { sha256, signature } = ctx.signer.sign(file);
  const release: Release = {
    id, channel, version, sha256, signature,
    downloadUrl: `${ctx.origin()}/api/updates/download/${id}/Vantro-${encodeURIComponent(version)}.exe`,
    releaseNotes: releaseNotes(body.releaseNotes),
    mandatory: optionalBoolean(body, "mandatory") ?? false,
    publishedAt: ctx.clock.iso(),
  };
  ctx.state.releaseFiles.set(id, file);
  ctx.state.releases.set(channel, release);
  ctx.log.info(`published ${version} on ${channel} (sha256 ${sha256})`);
  return release;
}

function publish(ctx: ServiceContext, req: Request) {
  requirePlatformAdmin(req);
  const body = bodyOf(req.body);
  const file = decodeBase64(body.fileBase64, "fileBase64");
  if (file.length > ctx.config.maxUploadBytes * 4) throw badRequest("Plik wydania jest za duży");
  const release = publishRelease(ctx, body, file);
  return { message: "Wydanie zostało opublikowane", release: updateRecord(release) };
}

export function updateRoutes(ctx: ServiceContext): Router {
  const router = Router();
  router.get("/latest", (req, res) => {
    const channel = typeof req.query.channel === "string" && req.query.channel ? req.query.channel : "stable";
    const release = ctx.state.releases.get(channel);
    if (!release) throw notFound(`Brak wydań na kanale "${channel}"`);
    res.json(updateRecord(release));
  });
  router.get("/download/:releaseId/:name", (req, res) => {
    const file = ctx.state.releaseFiles.get(req.params.releaseId);
    if (!file) throw notFound("Nie znaleziono pliku wydania");
    sendStoredFile(res, { filename: req.params.name, mimeType: "application/octet-stream", data: file });
  });
  router.post("/publish", requireAuth(ctx), (req, res) => void res.status(201).json(publish(ctx, req)));
  return router;
}
