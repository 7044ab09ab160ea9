import type { Router } from "express";
import type { ServiceContext } from "../context.js";
import { badRequest } from "../http/errors.js";
import { bodyOf, optionalInteger, optionalString, requiredString, type Body } from "../http/validate.js";
import { categoryView, channelView } from "../state/views.js";
import type { Category, Channel, Guild } from "../state/types.js";
import { audit, findCategory, findChannel, guildWithPermission } from "./guildAccess.js";

/** This service writes channel types in upper case; any casing is accepted. */
export function channelType(value: unknown): "TEXT" | "VOICE" {
  if (value === undefined || value === null || value === "") return "TEXT";
  const upper = typeof value === "string" ? value.toUpperCase() : "";
  if (upper !== "TEXT" && upper !== "VOICE") throw badRequest('Typ kanału musi być "text" lub "voice"');
  return upper;
}

function targetCategory(ctx: ServiceContext, guild: Guild, categoryId: string | undefined): Category {
  if (categoryId) return findCategory(guild, categoryId);
  if (guild.categories.length > 0) return guild.categories[0];
  const created: Category = { id: ctx.state.nextId("cat"), name: "OGÓLNE", position: 0, channels: [] };
  guild.categories.push(created);
  return created;
}

function createChannel(ctx: ServiceContext, guild: Guild, body: Body): Channel {
  const name = requiredString(body, "name", "name", 100).trim();
  const type = channelType(body.type);
  const category = targetCategory(ctx, guild, optionalString(body, "categoryId", 100));
  const channel: Channel = {
    id: ctx.state.nextId("ch"), name, type, categoryId: category.id,
    topic: optionalString(body, "topic", 1024) ?? "",
    position: category.channels.length,
    userLimit: optionalInteger(body, "userLimit", 0, 99) ?? null,
    overrides: null,
  };
  category.channels.push(channel);
  return channel;
}

function updateChannel(guild: Guild, channel: Channel, source: Category, body: Body): void {
  const name = optionalString(body, "name", 100);
  const topic = optionalString(body, "topic", 1024);
  const userLimit = optionalInteger(body, "userLimit", 0, 99);
  const categoryId = optionalString(body, "categoryId", 100);
  const target = categoryId ? findCategory(guild, categoryId) : source;
  if (name !== undefined && !name.trim()) throw badRequest("Nazwa kanału nie może być pusta");
  if (name !== undefined) channel.name = name.trim();
  if (topic !== undefined) channel.topic = topic;
  if (userLimit !== undefined) channel.userLimit = userLimit;
  if (target !== source) {
    source.channels = source.channels.filter((c) => c.id !== channel.id);
    target.channels.push(channel);
    channel.categoryId = target.id;
  }
}

export function registerChannelRoutes(router: Router, ctx: ServiceContext): void {
  router.post("/:guildId/categories", (req, res) => {
    const access = guildWithPermission(ctx, req, "MANAGE_CHANNELS");
    const name = requiredString(bodyOf(req.body), "name", "name", 100).trim();
    const category: Category = { id: ctx.state.nextId("cat"), name, position: access.guild.categories.length, channels: [] };
    access.guild.categories.push(category);
    audit(ctx, access, "Utworzono kategorię", name);
    res.status(201).json(categoryView(category));
  });
  router.put("/:guildId/categories/:categoryId", (req, res) => {
    const { guild } = guildWithPermission(ctx, req, "MANAGE_CHANNELS");
    const category = findCategory(guild, req.params.categoryId);
    const name = optionalString(bodyOf(req.body), "name", 100);
    if (name !== undefined && !name.trim()) throw badRequest("Nazwa kategorii nie może być pusta");
    if (name !== undefined) category.name = name.trim();
    res.json(categoryView(category));
  });
  router.delete("/:guildId/categories/:categoryId", (req, res) => {
    const access = guildWithPermission(ctx, req, "MANAGE_CHANNELS");
    const category = findCategory(access.guild, req.params.categoryId);
    access.guild.categories = access.guild.categories.filter((c) => c.id !== category.id);
    audit(ctx, access, "Usunięto kategorię", category.name);
    res.json({ message: "Usunięto kategorię" });
  });
  router.post("/:guildId/channels", (req, res) => {
    const access = guildWithPermission(ctx, req, "MANAGE_CHANNELS");
    const channel = createChannel(ctx, access.guild, bodyOf(req.body));
    audit(ctx, access, "Utworzono kanał", channel.name);
    res.status(201).json({ channel: channelView(channel) });
  });
  router.put("/:guildId/channels/:channelId", (req, res) => {
    const { guild } = guildWithPermission(ctx, req, "MANAGE_CHANNELS");
    const { category, channel } = findChannel(guild, req.params.channelId);
    updateChannel(guild, channel, category, bodyOf(req.body));
    res.json({ channel: channelView(channel) });
  });
  router.delete("/:guildId/channels/:channelId", (req, res) => {
    const access = guildWithPermission(ctx, req, "MANAGE_CHANNELS");
    const { category, channel } = findChannel(access.guild, req.params.channelId);
    category.channels = category.channels.filter((c) => c.id !== channel.id);
    ctx.state.messages.delete(channel.id);
    audit(ctx, access, "Usunięto kanał", channel.name);
    res.json({ message: "Usunięto kanał" });
  });
  router.post("/:guildId/channels/:channelId/overrides", (req, res) => {
    const { guild } = guildWithPermission(ctx, req, "MANAGE_ROLES");
    const { channel } = findChannel(guild, req.params.channelId);
    if (req.body === null || typeof req.body !== "object") throw badRequest("Nadpisania muszą być obiektem lub listą JSON");
    channel.overrides = req.body;
    res.json({ message: "Zapisano uprawnienia kanału" });
  });
}
