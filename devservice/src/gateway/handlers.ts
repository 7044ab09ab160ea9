import type { GatewayHandler } from "./types.js";

/**
 * Event families of the gateway, each a module exporting one GatewayHandler
 * (messages, presence, voice, calls). Add new ones to this list.
 */
export const gatewayHandlers: GatewayHandler[] = [];
