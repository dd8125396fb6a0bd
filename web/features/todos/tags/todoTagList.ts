// The tag list helper lent to other subsystems, under the name they use.
export { tagsOf as todoTagList } from '../todoTypes'
