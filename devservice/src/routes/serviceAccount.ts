import type { FastifyPluginAsync } from 'fastify'
import QRCode from 'qrcode'
import { normalizeEmail } from '../accounts'
import { fail, ok } from '../envelope'
import { requireUser } from '../requireUser'
import { newToken } from '../secrets'
import type { State } from '../state'

const BIND_CODE_SECONDS = 600

function bindingOf(state: State, userId: number) {
  const held = state.serviceAccountBindings.get(userId)
  return { bound: Boolean(held), openidMp: held?.openidMp ?? null, boundAt: held?.boundAt ?? null }
}

/** The WeChat service account: a binding code to scan, its status, and unbinding. */
export const serviceAccountRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', requireUser(state))

  app.post('/wechat/generate-bind-qrcode', async (req) => {
    const ticket = newToken()
    for (const [key, entry] of state.serviceBindTickets) if (entry.userId === req.user.id) state.serviceBindTickets.delete(key)
    state.serviceBindTickets.set(ticket, { userId: req.user.id, expiresAt: state.now() + BIND_CODE_SECONDS * 1000 })
    const qrcodeUrl = await QRCode.toDataURL(`velquora-mp-bind:${ticket}`, { margin: 1, width: 240 })
    return ok({ qrcodeUrl, expireSeconds: BIND_CODE_SECONDS })
  })

  app.get('/wechat/binding-status', async (req) => ok(bindingOf(state, req.user.id)))
  app.get('/wechat/binding-info', async (req) => ok(bindingOf(state, req.user.id)))

  app.delete('/wechat/unbind', async (req, reply) => {
    if (!state.serviceAccountBindings.delete(req.user.id)) return fail(reply, 400, '尚未绑定微信服务号')
    return ok({ unbound: true })
  })
}

/** Test control: the user of that address scans their open binding code. */
export const serviceAccountDevRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.post<{ Body: { email?: string } }>('/__dev/wechat/service-account-scan', async (req, reply) => {
    const user = state.userByEmail(normalizeEmail(req.body?.email))
    const open = [...state.serviceBindTickets].find(([, e]) => e.userId === user?.id && e.expiresAt > state.now())
    if (!user || !open) return fail(reply, 404, '该账号没有有效的绑定二维码')
    state.serviceBindTickets.delete(open[0])
    state.serviceAccountBindings.set(user.id, { openidMp: `mp-${newToken().slice(0, 16)}`, boundAt: state.nowIso() })
    return ok(bindingOf(state, user.id))
  })
}
