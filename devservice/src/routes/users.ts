import { Router, type Request } from "express";
import type { ServiceContext } from "../context.js";
import { currentUser, requireAuth, requirePlatformAdmin } from "../http/authenticate.js";
import { badRequest, conflict, forbidden, notFound } from "../http/errors.js";
import { bodyOf, optionalString, requiredString } from "../http/validate.js";
import { adminUser, friendRequestsView, friendUser, publicUser } from "../state/views.js";
import type { Friendship, UserRecord } from "../state/types.js";

const SEARCH_LIMIT = 25;
const BROADCAST_TYPES = ["announcement", "feature", "maintenance", "security"];

/** Matches a user name part, "name#1234" exactly, or an exact id. */
export function searchUsers(users: Iterable<UserRecord>, query: string): UserRecord[] {
  const text = query.trim().toLowerCase();
  if (!text) return [];
  const tagged = text.match(/^(.+)#(\d{4})$/);
  const found: UserRecord[] = [];
  for (const user of users) {
    const hit = tagged
      ? user.username.toLowerCase() === tagged[1] && user.tag === tagged[2]
      : user.id.toLowerCase() === text ||
        user.username.toLowerCase().includes(text) ||
        (user.displayName ?? "").toLowerCase().includes(text);
    if (hit && !user.isBot) found.push(user);
    if (found.length >= SEARCH_LIMIT) break;
  }
  return found;
}

function addFriend(ctx: ServiceContext, me: UserRecord, targetId: string) {
  const target = ctx.state.users.get(targetId);
  if (!target || target.isBot) throw notFound("Nie znaleziono użytkownika");
  if (target.id === me.id) throw badRequest("Nie możesz zaprosić samego siebie");
  const existing = ctx.state.friendshipBetween(me.id, target.id);
  if (existing?.status === "accepted") throw conflict("Jesteście już znajomymi");
  if (existing && existing.requesterId === me.id) throw conflict("Zaproszenie do tego użytkownika zostało już wysłane");
  if (existing) {
    // They already asked us: adding them back accepts their request.
    existing.status = "accepted";
    return { status: 200, reply: { message: `Ty i ${target.username} jesteście teraz znajomymi`, autoAccepted: true } };
  }
  const friendship: Friendship = {
    id: ctx.state.nextId("f"), requesterId: me.id, addresseeId: target.id, status: "pending", createdAt: ctx.clock.iso(),
  };
  ctx.state.friendships.set(friendship.id, friendship);
  return { status: 201, reply: { message: `Wysłano zaproszenie do ${target.username}`, autoAccepted: false, requestId: friendship.id } };
}

function pendingRequest(ctx: ServiceContext, requestId: string): Friendship {
  const request = ctx.state.friendships.get(requestId);
  if (!request || request.status !== "pending") throw notFound("Nie znaleziono zaproszenia do znajomych");
  return request;
}

function broadcast(ctx: ServiceContext, req: Request) {
  const admin = requirePlatformAdmin(req);
  const body = bodyOf(req.body);
  const message = requiredString(body, "message", "message", 4000).trim();
  const title = optionalString(body, "title", 200)?.trim() || null;
  const type = optionalString(body, "type", 40) ?? "announcement";
  if (!BROADCAST_TYPES.includes(type)) throw badRequest(`Nieznany typ ogłoszenia: ${type}`);
  const recipients = [...ctx.state.users.values()].filter((u) => !u.isBot).length;
  ctx.state.broadcasts.push({
    id: ctx.state.nextId("bc"), title, message, type, sentBy: admin.id, sentAt: ctx.clock.iso(), recipients,
  });
  return { message: "Ogłoszenie zostało wysłane", sentCount: recipients };
}

export function userRoutes(ctx: ServiceContext): Router {
  const router = Router();
  router.use(requireAuth(ctx));
  router.get("/search", (req, res) => {
    const q = typeof req.query.q === "string" ? req.query.q : "";
    res.json(searchUsers(ctx.state.users.values(), q).map(publicUser));
  });
  router.get("/admin/all", (req, res) => {
    requirePlatformAdmin(req);
    res.json([...ctx.state.users.values()].map(adminUser));
  });
  router.post("/admin/broadcast", (req, res) => void res.json(broadcast(ctx, req)));
  router.get("/friends", (req, res) => {
    const ids = ctx.state.friendIdsOf(currentUser(req).id);
    res.json(ids.map((id) => ctx.state.users.get(id)).filter((u): u is UserRecord => !!u).map(friendUser));
  });
  router.get("/friends/requests", (req, res) => void res.json(friendRequestsView(ctx.state, currentUser(req).id)));
  router.put("/friends/:requestId/accept", (req, res) => {
    const request = pendingRequest(ctx, req.params.requestId);
    if (request.addresseeId !== currentUser(req).id) throw forbidden("Tylko adresat może przyjąć to zaproszenie");
    request.status = "accepted";
    res.json({ message: "Zaproszenie zostało przyjęte" });
  });
  router.delete("/friends/request/:requestId", (req, res) => {
    const request = pendingRequest(ctx, req.params.requestId);
    const me = currentUser(req).id;
    if (request.addresseeId !== me && request.requesterId !== me) throw forbidden("To nie jest Twoje zaproszenie");
    ctx.state.friendships.delete(request.id);
    res.json({ message: "Zaproszenie zostało usunięte" });
  });
  router.post("/friends/:userId", (req, res) => {
    const { status, reply } = addFriend(ctx, currentUser(req), req.params.userId);
    res.status(status).json(reply);
  });
  router.delete("/friends/:userId", (req, res) => {
    const friendship = ctx.state.friendshipBetween(currentUser(req).id, req.params.userId);
    if (!friendship || friendship.status !== "accepted") throw notFound("Ten użytkownik nie jest Twoim znajomym");
    ctx.state.friendships.delete(friendship.id);
    res.json({ message: "Usunięto ze znajomych" });
  });
  return router;
}
