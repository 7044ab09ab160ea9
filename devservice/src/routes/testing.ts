import { Router } from "express";
import type { ServiceContext } from "../context.js";
import { notFound } from "../http/errors.js";
import { loopbackOnly } from "../http/loopback.js";
import { bodyOf, optionalInteger } from "../http/validate.js";
import { decodeBase64 } from "../files/dataUrl.js";
import { publishRelease, updateRecord } from "./updates.js";

// Endpoints for automated tests only: read the "mailed" reset code, publish a release without an
// admin session, move the clock, go back to the seed. Local tools only (see loopbackOnly).
export function testRoutes(ctx: ServiceContext): Router {
  const router = Router();
  router.use(loopbackOnly(ctx.allowedOrigins));
  router.get("/reset-codes/:email", (req, res) => {
    const email = req.params.email.trim().toLowerCase();
    const entry = ctx.resetCodes.peek(email, ctx.clock.nowMs());
    if (!entry) throw notFound("Brak aktywnego kodu resetującego dla tego adresu");
    res.json({ email, code: entry.code, expiresAt: new Date(entry.expiresAt).toISOString() });
  });
  router.post("/releases", (req, res) => {
    const body = bodyOf(req.body);
    // Without a file, sign a small stand-in so the record still carries a real hash and signature.
    const file = body.fileBase64 !== undefined
      ? decodeBase64(body.fileBase64, "fileBase64")
      : Buffer.from(`Vantro test release ${String(body.version)}\n`);
    res.status(201).json(updateRecord(publishRelease(ctx, body, file)));
  });
  router.get("/update-key", (_req, res) => void res.json({ publicKeyBase64: ctx.signer.publicKeyBase64 }));
  router.post("/clock", (req, res) => {
    const seconds = optionalInteger(bodyOf(req.body), "advanceSeconds", 0, 10 * 365 * 24 * 3600) ?? 0;
    ctx.clock.advance(seconds * 1000);
    res.json({ now: ctx.clock.iso() });
  });
  router.post("/reset", (_req, res) => {
    ctx.reseed();
    res.json({ message: "Przywrócono dane startowe" });
  });
  return router;
}
