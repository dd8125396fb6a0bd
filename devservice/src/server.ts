import { createServer } from 'node:http'
import type { FastifyRequest } from 'fastify'
import { buildApp } from './app'
import { redactUrl } from './requestLog'
import { createState } from './state'

const port = Number(process.env.PORT ?? 3000)
if (!Number.isInteger(port) || port < 1 || port > 65535) {
  console.error(`PORT must be a port number, got "${process.env.PORT}"`)
  process.exit(1)
}

const state = createState({
  demoPassword: process.env.VELQUORA_DEMO_PASSWORD || undefined,
  captcha: process.env.VELQUORA_DEV_CAPTCHA === 'fixed' ? 'fixed' : 'random',
  demoHistory: process.env.VELQUORA_DEMO_HISTORY !== '0',
})

// Loopback only, so the test controls are always on.
const app = buildApp(state, {
  port,
  devControls: true,
  logger: {
    level: process.env.LOG_LEVEL ?? 'warn',
    serializers: { req: (req: FastifyRequest) => ({ method: req.method, url: redactUrl(req.url) }) },
  },
})

// Fastify binds one address per listen; ::1 gets a second server on the same handler.
const v6 = createServer((req, res) => app.routing(req, res))
app.addHook('onClose', async () => { v6.close() })

await app.listen({ host: '127.0.0.1', port })
v6.on('error', err => app.log.warn(`not listening on [::1]:${port}: ${err.message}`))
v6.listen(port, '::1')

console.log(`development service on http://127.0.0.1:${port}/api (also [::1])`)

for (const signal of ['SIGINT', 'SIGTERM'] as const) {
  process.on(signal, () => {
    app.close().then(() => process.exit(0), () => process.exit(1))
  })
}
