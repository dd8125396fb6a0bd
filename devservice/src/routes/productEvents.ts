import type { FastifyPluginAsync } from 'fastify'
import { ok } from '../envelope'
import { optionalUser } from '../requireUser'
import type { ProductEvent, State } from '../state'

const id = { type: 'string', minLength: 1, maxLength: 64 }
const batchSchema = {
  type: 'object',
  required: ['events'],
  properties: {
    events: {
      type: 'array',
      minItems: 1,
      maxItems: 20,
      items: {
        type: 'object',
        required: ['eventId', 'eventName', 'visitorId', 'sessionId'],
        properties: {
          eventId: { type: 'string', pattern: '^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-4[0-9a-fA-F]{3}-[89abAB][0-9a-fA-F]{3}-[0-9a-fA-F]{12}$' },
          eventName: id,
          visitorId: id,
          sessionId: id,
          context: { type: 'object' },
          properties: { type: 'object' },
        },
      },
    },
  },
}

type EventIn = Pick<ProductEvent, 'eventId' | 'eventName' | 'visitorId' | 'sessionId'> & Partial<ProductEvent>

/**
 * Product-usage batches. Visitors who are not signed in send them too, so a token is optional;
 * the limits match what the page's queue never exceeds (20 events, 28 KiB).
 */
export const productEventsRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', optionalUser(state))

  app.post<{ Body: { events: EventIn[] } }>('/product-events/collect-batch',
    { bodyLimit: 28 * 1024, schema: { body: batchSchema } },
    async req => {
      const receivedAt = state.nowIso()
      for (const e of req.body.events) {
        state.logProductEvent({
          userId: req.user?.id ?? null,
          eventId: e.eventId,
          eventName: e.eventName,
          visitorId: e.visitorId,
          sessionId: e.sessionId,
          context: e.context ?? {},
          properties: e.properties ?? {},
          receivedAt,
        })
      }
      return ok({ accepted: req.body.events.length })
    })
}
