import type { FastifyPluginAsync } from 'fastify'
import { fail, ok } from '../envelope'
import { requireUser } from '../requireUser'
import type { State, User } from '../state'

const ELIGIBLE_FOR_MS = 7 * 24 * 3600_000
const SCENE_IDS = new Set(['study', 'work', 'creator', 'family', 'life', 'custom'])
const MAX_SCENES = 2
const MAX_TAGS = 20
const MAX_TAG_LENGTH = 30

interface SceneProfile { current: { choice: 'selected' | 'skipped'; scenes: string[] }; revision: number; updatedAt: string }
interface PutBody { choice: 'selected' | 'skipped'; scenes: string[]; tags: string[]; revision: number }

const putSchema = {
  type: 'object',
  required: ['choice', 'scenes', 'tags', 'revision'],
  additionalProperties: false,
  properties: {
    choice: { type: 'string', enum: ['selected', 'skipped'] },
    scenes: { type: 'array', maxItems: MAX_SCENES, items: { type: 'string' } },
    tags: { type: 'array', maxItems: MAX_TAGS, items: { type: 'string', minLength: 1, maxLength: MAX_TAG_LENGTH } },
    revision: { type: 'integer', minimum: 0 },
  },
}

function storedProfile(user: User): SceneProfile | null {
  const p = user.settings.sceneProfile as SceneProfile | undefined
  return p && typeof p.revision === 'number' ? p : null
}

function tagsOf(user: User): string[] {
  const tags = user.settings.customTags
  return Array.isArray(tags) ? tags.filter((t): t is string => typeof t === 'string') : []
}

/** The usage-scene profile of new accounts: read with its revision, written against the revision read. */
export const sceneProfileRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.addHook('onRequest', requireUser(state))

  app.get('/users/scene-profile', async req => {
    const profile = storedProfile(req.user)
    const age = state.now() - Date.parse(req.user.createdAt)
    const eligible = profile === null && age >= 0 && age < ELIGIBLE_FOR_MS
    return ok({ eligible, profile, customTags: tagsOf(req.user) })
  })

  app.put<{ Body: PutBody }>('/users/scene-profile', { schema: { body: putSchema } }, async (req, reply) => {
    const { choice, revision } = req.body
    const scenes = choice === 'skipped' ? [] : req.body.scenes
    const unknown = scenes.find(id => !SCENE_IDS.has(id))
    if (unknown !== undefined) return fail(reply, 400, `未知的使用场景：${unknown}`)
    if (choice === 'selected' && scenes.length === 0) return fail(reply, 400, '请至少选择一个场景')
    const current = storedProfile(req.user)
    if ((current?.revision ?? 0) !== revision) {
      return fail(reply, 409, '使用场景已在其他地方更新，请重新打开后再试。')
    }
    const tags = tagsOf(req.user)
    const added = choice === 'skipped' ? [] : req.body.tags.map(t => t.trim()).filter(t => t && !tags.includes(t))
    const customTags = [...tags, ...new Set(added)]
    const profile: SceneProfile = { current: { choice, scenes }, revision: revision + 1, updatedAt: state.nowIso() }
    req.user.settings = { ...req.user.settings, sceneProfile: profile, customTags }
    return ok({ profile, customTags })
  })
}
