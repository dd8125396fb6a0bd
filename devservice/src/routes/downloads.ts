import { readFileSync } from 'node:fs'
import type { FastifyPluginAsync } from 'fastify'
import { shippedCatalog, type ReleaseCatalog } from '../../../web/build/shippedCatalog'
import { failure } from '../envelope'
import type { State } from '../state'

const SOURCE = new URL('../../../web/site/download/releases.json', import.meta.url)

/** The release catalogue as the build ships it, with the iOS listing of the same setting. */
export function shippedReleases(): ReleaseCatalog {
  return shippedCatalog(JSON.parse(readFileSync(SOURCE, 'utf8')) as ReleaseCatalog, process.env.VITE_IOS_APP_STORE_URL)
}

/**
 * The product web site's /download/ folder, outside /api: public, no token. Only the catalogue is served;
 * the package files are not part of the development service.
 */
export const downloadsRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.get<{ Params: { file: string } }>('/download/:file', async (req, reply) => {
    reply.header('Cache-Control', 'no-store')
    const override = state.downloadOverrides.get(req.params.file)
    if (override) return reply.code(override.status).send(override.body)
    if (req.params.file !== 'releases.json') return reply.code(404).send(failure('文件不存在'))
    return shippedReleases()
  })
}
