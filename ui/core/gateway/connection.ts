// The slot for the page's one gateway connection. The realtime gateway module creates the
// Socket.IO connection and puts it here; store actions only send through emitGateway, so
// they work (and send nothing) before the connection exists.

export interface GatewaySocket {
  emit(event: string, ...payload: unknown[]): unknown;
}

let socket: GatewaySocket | null = null;

export function setGatewaySocket(connection: GatewaySocket | null): void {
  socket = connection;
}

export function gatewaySocket(): GatewaySocket | null {
  return socket;
}

/** Sends one event when a connection is present; a failure to send is ignored. */
export function emitGateway(event: string, payload: unknown): void {
  try {
    socket?.emit(event, payload);
  } catch {
    // Sending is best effort: the gateway re-joins the active channel on every connect.
  }
}
